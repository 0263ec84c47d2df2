#include "shell/profile_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "fakes/fake_file_system.h"

namespace ostrel::test {
namespace {

constexpr const char* kPath = "/config/app.ini";

const char* const kSample =
    "; kept comment\n"
    "[Generic]\n"
    "WinPosX = -12 \n"
    "Skin=Blue/skin.ini\n"
    "Empty=\n"
    "Word=abc\n"
    "Name=\xE6\x97\xA5\xE6\x9C\xAC\n"
    "\n"
    "[network]\n"
    "interface1=1,aa:bb,5\n";

TEST(ProfileFile, Reads) {
    const struct {
        const char* section;
        const char* key;
        int intDefault;
        int integer;
        std::size_t maxBytes;
        const char* text;
    } cases[] = {
        {"Generic", "WinPosX", 7, -12, 99, "-12"},
        {"GENERIC", "winposx", 7, -12, 2, "-1"},
        {"Network", "Interface1", 7, 1, 99, "1,aa:bb,5"},
        {"Generic", "Empty", 7, 7, 99, ""},
        {"Generic", "Word", 7, 0, 99, "abc"},
        {"Generic", "Name", 7, 0, 5, "\xE6\x97\xA5"},
        {"Generic", "Missing", 7, 7, 99, "dflt"},
        {"Missing", "WinPosX", 7, 7, 99, "dflt"},
        {"Generic", "; kept comment", 7, 7, 99, "dflt"},
    };
    FakeFileSystem files;
    files.files[kPath] = kSample;
    ProfileFile profile(files, kPath);
    ASSERT_EQ(profile.Load(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(profile.ReadInt(c.section, c.key, c.intDefault), c.integer);
        EXPECT_EQ(profile.ReadString(c.section, c.key, "dflt", c.maxBytes), c.text);
    }
}

struct Write {
    const char* section;
    const char* key;
    const char* value;
    int result;
};

struct WriteCase {
    const char* what;
    std::optional<std::string> before;  // nullopt: no file
    std::vector<Write> writes;
    std::string after;
};

TEST(ProfileFile, WritesKeepEveryOtherLine) {
    const std::string sample = kSample;
    const WriteCase cases[] = {
        {"replace keeps the rest",
         sample,
         {{"generic", "SKIN", "Red/skin.ini", 1}},
         "; kept comment\n[Generic]\nWinPosX = -12 \nSKIN=Red/skin.ini\nEmpty=\nWord=abc\n"
         "Name=\xE6\x97\xA5\xE6\x9C\xAC\n\n[network]\ninterface1=1,aa:bb,5\n"},
        {"new key after the section's last key",
         sample,
         {{"Generic", "Layer", "20", 1}},
         "; kept comment\n[Generic]\nWinPosX = -12 \nSkin=Blue/skin.ini\nEmpty=\nWord=abc\n"
         "Name=\xE6\x97\xA5\xE6\x9C\xAC\nLayer=20\n\n[network]\ninterface1=1,aa:bb,5\n"},
        {"new section at the end",
         sample,
         {{"Disk", "DriveA", "0", 1}},
         sample + "\n[Disk]\nDriveA=0\n"},
        {"missing file",
         std::nullopt,
         {{"Generic", "WinPosX", "3", 1}, {"HotKey", "Enable", "1", 1}},
         "[Generic]\nWinPosX=3\n\n[HotKey]\nEnable=1\n"},
        {"crlf file and no final line end",
         std::string("[A]\r\nx=1\r\n[B]\r\ny=2"),
         {{"B", "z", "3", 1}, {"A", "x", "4", 1}},
         "[A]\r\nx=4\r\n[B]\r\ny=2\r\nz=3\r\n"},
        {"header without keys",
         std::string("[A]\n; note\n[B]\n"),
         {{"a", "k", "v", 1}},
         "[A]\nk=v\n; note\n[B]\n"},
        {"texts that cannot form a line",
         std::string("[A]\nk=v\n"),
         {{"A", "k", "two\nlines", 0},
          {"A", "k=", "v", 0},
          {"A]", "k", "v", 0},
          {"A", "", "v", 0},
          {"", "k", "v", 0},
          {"A", " k", "v", 0}},
         "[A]\nk=v\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        FakeFileSystem files;
        if (c.before) files.files[kPath] = *c.before;
        ProfileFile profile(files, kPath);
        EXPECT_EQ(profile.Load(), c.before ? 1 : 0);
        for (const Write& w : c.writes) {
            EXPECT_EQ(profile.WriteString(w.section, w.key, w.value), w.result) << w.key;
        }
        ASSERT_EQ(profile.Save(), 1);
        EXPECT_EQ(files.files[kPath], c.after);
    }
}

TEST(ProfileFile, ValuesWithLineBreaksAreRefused) {
    FakeFileSystem files;
    files.files[kPath] = "[A]\nk=v\n";
    ProfileFile profile(files, kPath);
    profile.Load();
    const std::string nul("a\0b", 3);
    EXPECT_EQ(profile.WriteString("A", "k", nul), 0);
    EXPECT_EQ(profile.WriteString("A", "k", "a\rb"), 0);
    EXPECT_EQ(profile.ReadString("A", "k", "", 99), "v");
}

TEST(ProfileFile, FailedSaveReportsIt) {
    FakeFileSystem files;
    files.files[kPath] = "[A]\nk=v\n";
    files.failWrites = true;
    ProfileFile profile(files, kPath);
    profile.Load();
    profile.WriteString("A", "k", "new");
    EXPECT_EQ(profile.Save(), 0);
    EXPECT_EQ(files.files[kPath], "[A]\nk=v\n");
}

TEST(ProfileFile, SavedFileNeverExceedsTheCap) {
    std::string text = "[A]\nk=v\n";
    while (text.size() < kProfileFileMaxBytes) text += "; filler line\n";
    text += "[B]\nlate=1\n";
    const struct {
        const char* what;
        std::string before;
        bool writeNewSection;
        bool keepsOldLines;
    } cases[] = {
        {"oversized file, nothing added", text, false, true},
        {"oversized file, section added", text, true, false},
        {"file near the cap, section added", text.substr(0, kProfileFileMaxBytes - 10), true,
         false},
        {"small file, section added", "[A]\nk=v\n", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeFileSystem files;
        files.files[kPath] = c.before;
        ProfileFile profile(files, kPath);
        ASSERT_EQ(profile.Load(), 1);
        EXPECT_EQ(profile.ReadString("A", "k", "", 99), "v");
        EXPECT_EQ(profile.ReadInt("B", "late", 0), 0);
        if (c.writeNewSection) profile.WriteString("C", "added", "1");
        ASSERT_EQ(profile.Save(), 1);

        const std::string& saved = files.files[kPath];
        EXPECT_LE(saved.size(), kProfileFileMaxBytes);
        EXPECT_EQ(saved.starts_with("[A]\nk=v\n"), c.keepsOldLines);
        ProfileFile reread(files, kPath);
        reread.Load();
        EXPECT_EQ(reread.ReadInt("C", "added", 0), c.writeNewSection ? 1 : 0);
    }
}

}  // namespace
}  // namespace ostrel::test
