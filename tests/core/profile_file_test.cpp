/*
 * Checks ProfileFile, an INI file kept in memory between Load and Save. Load reads the text from a
 * FakeFileSystem, ReadInt and ReadString answer from it, WriteString records changes, and only
 * Save puts them into the file. The later tests deal with two size limits: past
 * kProfileFileMaxBytes a file is not read in full but must still keep its lines, and past
 * kProfileRewriteMaxBytes it is not rewritten. Where a result has to be proved on disk, a second
 * ProfileFile loads the saved text.
 */
#include "shell/profile_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "fakes/fake_file_system.h"

namespace ostrel::test {
namespace {

constexpr const char* kPath = "/config/app.ini";

// Holds the awkward forms at once: a comment, blanks around a key and its value, an empty value, a
// value that is no number, multi-byte text, an empty line and a section in lower case.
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

// Names match without regard to case, and blanks around a value are dropped. An empty value gives
// the integer default but stays an empty string, while "abc" gives 0 and "1,aa:bb,5" gives its
// leading 1. maxBytes cuts the string only: with 2, -12 reads as "-1" but still as the integer
// -12. A limit of 5 keeps just the first three-byte character, since a cut never splits one.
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

// One WriteString call and the result it must return, 1 for taken and 0 for refused.
struct Write {
    const char* section;
    const char* key;
    const char* value;
    int result;
};

// The whole file before and after a list of writes. The writes run in order on one ProfileFile and
// are saved once at the end.
struct WriteCase {
    const char* what;
    std::optional<std::string> before;  // nullopt: no file
    std::vector<Write> writes;
    std::string after;
};

// A replaced line takes the caller's spelling of the key, while the section header keeps its own.
// A new key goes behind the last key of its section, before the empty line, or right below a
// header that has no keys. New lines take the file's own line ends, so the CRLF row gains \r\n
// even after its unfinished last line.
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
        // A missing file makes Load return 0, yet the object stays usable and Save creates the
        // file.
        EXPECT_EQ(profile.Load(), c.before ? 1 : 0);
        for (const Write& w : c.writes) {
            EXPECT_EQ(profile.WriteString(w.section, w.key, w.value), w.result) << w.key;
        }
        // Save succeeds even when every write was refused, and the text then comes out unchanged.
        ASSERT_EQ(profile.Save(), 1);
        EXPECT_EQ(files.files[kPath], c.after);
    }
}

TEST(ProfileFile, ValuesWithLineBreaksAreRefused) {
    FakeFileSystem files;
    files.files[kPath] = "[A]\nk=v\n";
    ProfileFile profile(files, kPath);
    profile.Load();
    // The length must be given, or the string would end at the NUL. The table of writes holds
    // plain C strings and could not carry this value.
    const std::string nul("a\0b", 3);
    EXPECT_EQ(profile.WriteString("A", "k", nul), 0);
    EXPECT_EQ(profile.WriteString("A", "k", "a\rb"), 0);
    EXPECT_EQ(profile.ReadString("A", "k", "", 99), "v");
}

TEST(ProfileFile, FailedSaveReportsIt) {
    FakeFileSystem files;
    files.files[kPath] = "[A]\nk=v\n";
    // Makes the write itself fail, so Save must report 0 and the old text must survive.
    files.failWrites = true;
    ProfileFile profile(files, kPath);
    profile.Load();
    profile.WriteString("A", "k", "new");
    EXPECT_EQ(profile.Save(), 0);
    EXPECT_EQ(files.files[kPath], "[A]\nk=v\n");
}

// Counts how often each line occurs, whatever its place, so two files can be compared after lines
// have moved. "a\nb\na\n" gives a = 2 and b = 1.
std::map<std::string, int> LineCounts(const std::string& text) {
    std::map<std::string, int> counts;
    for (std::size_t start = 0; start < text.size();) {
        // Without a final line break find returns npos; the smaller value then is the text size,
        // and start moves past it and ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++counts[text.substr(start, end - start)];
        start = end + 1;
    }
    return counts;
}

// A file past the read bound (keys a user or another version added) keeps every
// line through a save; the keys written go in front, where the next read finds them.
TEST(ProfileFile, ALongFileLosesNothingOnSave) {
    std::string text = "[A]\nk=v\nother=kept\n";
    while (text.size() < kProfileFileMaxBytes) text += "; filler line\n";
    // The loop above has already filled the read bound, so these two sections lie past it and a
    // load does not reach them.
    text += "[B]\nlate=1\n[C]\nadded=old\n";
    // Leaves 10 bytes of room. The new section with its key takes at least 12, so the file fits
    // when loaded and no longer fits once written.
    const std::string nearCap = text.substr(0, kProfileFileMaxBytes - 10);
    const struct {
        const char* what;
        std::string before;
        bool write;
    } cases[] = {
        {"long file, nothing written", text, false},
        {"long file, keys written", text, true},
        {"file near the cap that a write makes too long", nearCap, true},
        {"small file", "[A]\nk=v\nother=kept\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeFileSystem files;
        files.files[kPath] = c.before;
        ProfileFile profile(files, kPath);
        ASSERT_EQ(profile.Load(), 1);
        EXPECT_EQ(profile.ReadString("A", "k", "", 99), "v");
        if (c.write) {
            profile.WriteString("C", "added", "1");
            profile.WriteString("A", "k", "w");
        }
        ASSERT_EQ(profile.Save(), 1);

        const std::string& saved = files.files[kPath];
        if (!c.write) {
            // Without a write, Save must give back every byte, including the part past the bound.
            EXPECT_EQ(saved, c.before);
            continue;
        }
        ProfileFile reread(files, kPath);
        reread.Load();
        EXPECT_EQ(reread.ReadInt("C", "added", 0), 1);
        EXPECT_EQ(reread.ReadString("A", "k", "", 99), "w");
        // A key of a written section that this save did not write keeps its value.
        EXPECT_EQ(reread.ReadString("A", "other", "", 99), "kept");
        // Every other line is still there, as often as before; each written key once.
        std::map<std::string, int> before = LineCounts(c.before);
        const std::map<std::string, int> after = LineCounts(saved);
        // Both lines are replaced by the writes, so they are the only ones allowed to vanish.
        before.erase("k=v");
        before.erase("added=old");
        for (const auto& [line, count] : before) {
            const auto found = after.find(line);
            // More than before is allowed, because putting the written keys in front can repeat a
            // section header.
            EXPECT_TRUE(found != after.end() && found->second >= count) << line;
        }
        EXPECT_EQ(after.at("k=w"), 1);
        EXPECT_EQ(after.at("added=1"), 1);
        EXPECT_EQ(after.count("k=v") + after.count("added=old"), 0u);
    }
}

TEST(ProfileFile, AFileTooLongToRewriteIsLeftAsItIs) {
    FakeFileSystem files;
    // The text is 9 bytes longer than the rewrite limit: 8 for the section and its key, 1 for the
    // last line break.
    std::string text = "[A]\nk=v\n" + std::string(kProfileRewriteMaxBytes, ';') + "\n";
    files.files[kPath] = text;
    ProfileFile profile(files, kPath);
    ASSERT_EQ(profile.Load(), 1);
    profile.WriteString("A", "k", "w");
    EXPECT_EQ(profile.Save(), 0);
    EXPECT_EQ(files.files[kPath].size(), text.size());
    // "k=w" is as long as "k=v", so the size alone would not reveal a rewrite; the write count
    // does.
    EXPECT_EQ(files.writeCount, 0);

}

// Lines before the first section that fill the read bound go behind the keys, so
// the keys still read back and the lines are all kept.
TEST(ProfileFile, ALongPreambleGoesBehindTheWrittenKeys) {
    FakeFileSystem files;
    // This single line is longer than the read bound, which puts [A] and its key out of reach of a
    // load.
    const std::string preamble(kProfileFileMaxBytes + 10, ';');
    files.files[kPath] = preamble + "\n[A]\nk=v\n";
    ProfileFile profile(files, kPath);
    ASSERT_EQ(profile.Load(), 1);
    profile.WriteString("A", "k", "w");
    ASSERT_EQ(profile.Save(), 1);
    // The written section comes first, then the preamble. The old header stays at the end without
    // its key, since a second k=v would contradict the new value.
    EXPECT_EQ(files.files[kPath], "[A]\nk=w\n\n" + preamble + "\n[A]\n");
    ProfileFile reread(files, kPath);
    reread.Load();
    EXPECT_EQ(reread.ReadString("A", "k", "", 9), "w");
}

}  // namespace
}  // namespace ostrel::test
