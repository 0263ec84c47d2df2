/*
 * Checks how settings travel between AppSettings and the ini text, using an in-memory file system.
 * Loading clears the record, starts from the defaults and lays the file's values over them,
 * bringing numbers into the range the program can set. Saving merges into the text already there,
 * so foreign lines and comments survive, and leaves the old file alone when the write fails. The
 * expected records are built from Defaults() plus a change, so a field a case does not mention is
 * compared too. The last test covers where the file lives.
 */
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "fakes/fake_file_system.h"

namespace ostrel::test {
namespace {

constexpr const char* kPath = "/config/Ostrel Monitor/ostrel-monitor.ini";

// What a run without a settings file starts with.
AppSettings Defaults() {
    AppSettings s;
    s.Skin = "Default/skin.ini";
    s.drives.fill(1);
    s.hotkeys.count = 4;
    // The three numbers are the on flag, the modifier bits and the key code. The bits are 1 Alt, 2
    // Ctrl, 4 Shift and 8 Win, so {1, 6, 191} is Ctrl + Shift + / switched on.
    s.hotkeys.entries = {{{1, 6, 191}, {1, 6, 226}, {1, 6, 116}, {1, 6, 117}}};
    return s;
}

struct LoadCase {
    const char* what;
    std::optional<std::string> file;
    std::function<void(AppSettings&)> change;  // from Defaults() to the expected record
};

// Section and key names match in any case. A skin value without a slash or backslash names a
// folder and gets /skin.ini added, while one with either is kept as written. Skin text is cut to
// 259 characters.
TEST(SettingsFile, Loads) {
    const LoadCase cases[] = {
        {"no file", std::nullopt, [](AppSettings&) {}},
        {"no sections", "; nothing here\n", [](AppSettings&) {}},
        {"generic integers",
         "[generic]\nwinposx=-20\nWinPosY=30\nWinView=25\nWinLock=1\nLayer=40\nWinMin=1\n",
         [](AppSettings& s) {
             s.WinPosX = -20;
             s.WinPosY = 30;
             s.WinView = 25;
             s.WinLock = 1;
             s.Layer = 40;
             s.WinMin = 1;
         }},
        {"bare skin folder", "[Generic]\nSkin=Blue\n",
         [](AppSettings& s) { s.Skin = "Blue/skin.ini"; }},
        {"skin with backslash", "[Generic]\nSkin=Blue\\other.ini\n",
         [](AppSettings& s) { s.Skin = "Blue\\other.ini"; }},
        {"skin with slash", "[Generic]\nSkin=Blue/other.ini\n",
         [](AppSettings& s) { s.Skin = "Blue/other.ini"; }},
        {"skin cut to its field", "[Generic]\nSkin=" + std::string(300, 's') + "\n",
         [](AppSettings& s) { s.Skin = std::string(259, 's'); }},
        {"interfaces",
         "[Network]\nInterface1=1,aa:bb:cc:dd:ee:ff\nInterface2=1,aa:bb:cc:dd:ee:ff,1700000000\n"
         "Interface3=0,0123456789abcdefghijklmn,-5\nInterface20=x,,\n",
         [](AppSettings& s) {
             // Interface1 has no third field and keeps its lastSeen. The address text of
             // Interface3 is cut to 19 characters, and Interface20=x,, reads as an entry equal to
             // the default one.
             s.interfaces[0].selected = 1;
             s.interfaces[1] = {1, "aa:bb:cc:dd:ee:ff", 1700000000};
             s.interfaces[2] = {0, "0123456789abcdefghi", -5};
         }},
        // Only 1 selects a drive, so any other value loads as 0.
        {"drives", "[Disk]\nDriveC=0\nDriveZ=2\n",
         [](AppSettings& s) {
             // Letters map to indexes from A = 0, so C is 2 and Z is 25.
             s.drives[2] = 0;
             s.drives[25] = 0;
         }},
        {"hotkeys",
         "[HotKey]\nEnable=1\nFunction1=0,\nFunction2=\nFunction3=0,Ctrl + F5\n"
         "Function4=1,Ctrl + Shift + F10\n",
         [](AppSettings& s) {
             // Function1=0, and Function2= have no hotkey text, so both entries keep their
             // defaults, the on flag included. Text that is there but does not parse clears
             // modifiers and key instead, as the next case shows.
             s.hotkeys.enabled = 1;
             s.hotkeys.entries[2] = {0, 2, 116};
             s.hotkeys.entries[3] = {1, 6, 121};
         }},
        {"hotkey text that does not parse", "[HotKey]\nFunction1=1,Ctrl + Nothing\n",
         [](AppSettings& s) { s.hotkeys.entries[0] = {1, 0, 0}; }},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        FakeFileSystem files;
        if (c.file) files.files[kPath] = *c.file;
        AppSettings expected = Defaults();
        c.change(expected);
        AppSettings loaded;
        loaded.WinPosX = 99;  // loading starts from a cleared record
        // A missing file is no failure: the result is 1 there as well, with the defaults loaded.
        EXPECT_EQ(LoadSettingsFile(loaded, files, kPath), 1);
        EXPECT_EQ(loaded, expected);
    }
}

// Whatever a file holds, what loads is a value the program could have set itself.
TEST(SettingsFile, ValuesLoadInTheRangeTheMenuCanSet) {
    // Numbers too large for 32 bits wrap before they are limited: 99999999999 becomes 1215752191,
    // which a position then clamps to 32767 and Layer to 90. The lastSeen of an interface has no
    // such range and keeps the wrapped number.
    const struct {
        const char* line;  // in [Generic], or a "[Section]" line of its own first
        // WinView keeps its low five bits, so 50 gives 50 - 32 = 18 and -1 gives 0x1F. WinLock,
        // WinMin and Enable follow the lowest bit: -7 loads as 1, 2 as 0. Reading is decimal and
        // stops at the x of 0x12, which leaves 0.
        std::function<void(AppSettings&)> change;
    } cases[] = {
        {"WinPosX=2147483647", [](AppSettings& s) { s.WinPosX = 32767; }},
        {"WinPosX=-2147483648", [](AppSettings& s) { s.WinPosX = -32767; }},
        {"WinPosY=99999999999", [](AppSettings& s) { s.WinPosY = 32767; }},  // wraps, then clamps
        {"WinPosY=-40000", [](AppSettings& s) { s.WinPosY = -32767; }},
        {"WinPosX=-32767", [](AppSettings& s) { s.WinPosX = -32767; }},
        {"Layer=99999999999", [](AppSettings& s) { s.Layer = 90; }},
        {"Layer=-5", [](AppSettings& s) { s.Layer = 0; }},
        {"Layer=15", [](AppSettings& s) { s.Layer = 10; }},  // a tie goes to the clearer
        {"Layer=84", [](AppSettings& s) { s.Layer = 80; }},
        {"Layer=86", [](AppSettings& s) { s.Layer = 90; }},
        {"Layer=100", [](AppSettings& s) { s.Layer = 90; }},
        {"Layer=25", [](AppSettings& s) { s.Layer = 25; }},
        {"WinView=-1", [](AppSettings& s) { s.WinView = 0x1F; }},
        {"WinView=0x12", [](AppSettings& s) { s.WinView = 0; }},
        {"WinView=50", [](AppSettings& s) { s.WinView = 18; }},
        {"WinLock=-7", [](AppSettings& s) { s.WinLock = 1; }},
        {"WinMin=2", [](AppSettings& s) { s.WinMin = 0; }},
        {"WinMin=-2147483648", [](AppSettings& s) { s.WinMin = 0; }},
        {"WinScale=150", [](AppSettings& s) { s.WinScale = 150; }},
        {"WinScale=200", [](AppSettings& s) { s.WinScale = 200; }},
        {"WinScale=120", [](AppSettings& s) { s.WinScale = 0; }},
        {"WinScale=-100", [](AppSettings& s) { s.WinScale = 0; }},
        {"[Disk]\nDriveA=-1", [](AppSettings& s) { s.drives[0] = 0; }},
        {"[HotKey]\nEnable=2147483647", [](AppSettings& s) { s.hotkeys.enabled = 1; }},
        {"[Network]\nInterface1=1,mac,99999999999",
         [](AppSettings& s) { s.interfaces[0] = {1, "mac", 1215752191}; }},
    };
    // Layer goes to the nearest value on offer, 84 to 80 and 86 to 90, while 25 is itself on offer
    // and stays. WinScale is not rounded: 120 is no valid size and falls back to 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        FakeFileSystem files;
        const std::string line = c.line;
        // A line that brings its own section header must not be put under [Generic], where its key
        // would not belong.
        files.files[kPath] = (line.starts_with("[") ? "" : "[Generic]\n") + line + "\n";
        AppSettings expected = Defaults();
        c.change(expected);
        AppSettings loaded;
        LoadSettingsFile(loaded, files, kPath);
        EXPECT_EQ(loaded, expected);
    }
}

// Values away from the defaults, so that a field lost in saving or loading shows up as a
// difference.
AppSettings Changed() {
    AppSettings s = Defaults();
    s.WinPosX = -1280;
    s.WinPosY = 16;
    s.Skin = "Blue/skin.ini";
    s.Layer = 25;
    s.WinView = 18;
    s.WinLock = 1;
    s.WinMin = 1;
    s.interfaces[0] = {1, "00:11:22:33:44:55", 1700000000};
    s.interfaces[19] = {0, "66:77:88:99:aa:bb", -7};
    s.drives[3] = 0;
    // The value contains an equals sign itself, so the reader must split the line at the first one
    // only.
    s.driveKeys[3] = "UUID=1234-ABCD";
    s.driveKeys[4] = "/media/my disk";
    s.hotkeys.enabled = 1;
    // 9 is Alt (1) plus Win (8), and 37 is the left arrow. The saved line therefore holds a
    // character outside ASCII.
    s.hotkeys.entries[1] = {0, 9, 37};
    return s;
}

TEST(SettingsFile, SavedSettingsLoadBackAndKeepOtherLines) {
    FakeFileSystem files;
    // WinPosX has to be replaced in place; the comment, Note and the section Other are unknown to
    // the program and have to survive.
    files.files[kPath] = "; written by hand\n[Generic]\nWinPosX=5\nNote=kept\n[Other]\nx=1\n";
    const AppSettings saved = Changed();
    ASSERT_EQ(SaveSettingsFile(saved, files, kPath), 1);
    AppSettings loaded;
    LoadSettingsFile(loaded, files, kPath);
    EXPECT_EQ(loaded, saved);
    const std::string& text = files.files[kPath];
    for (const char* line : {"; written by hand\n", "Note=kept\n", "[Other]\nx=1\n",
                             "WinPosX=-1280\n", "Interface1=1,00:11:22:33:44:55,1700000000\n",
                             "DriveD=0\n", "VolumeD=UUID=1234-ABCD\n", "VolumeE=/media/my disk\n",
                             "Function2=0,Alt + Win + ←\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(text.find("VolumeC"), std::string::npos) << "a letter given to nothing is not written";
    const std::size_t network = text.find("[Network]");
    const std::size_t disk = text.find("[Disk]");
    const std::size_t hotkey = text.find("[HotKey]");
    // The file had none of these three sections, so this is the order in which saving adds them.
    EXPECT_TRUE(network < disk && disk < hotkey && hotkey != std::string::npos) << text;
}

TEST(SettingsFile, TheWindowSizeIsWrittenOnlyOnceChosen) {
    FakeFileSystem files;
    AppSettings s = Defaults();
    ASSERT_EQ(SaveSettingsFile(s, files, kPath), 1);
    // 0 means the window follows the screen, and that is expressed by having no line at all.
    EXPECT_EQ(files.files[kPath].find("WinScale"), std::string::npos) << "following the screen";
    s.WinScale = 150;
    ASSERT_EQ(SaveSettingsFile(s, files, kPath), 1);
    EXPECT_NE(files.files[kPath].find("WinScale=150\n"), std::string::npos);
    // Back to following the screen: the old size must not come back.
    s.WinScale = 0;
    // Saving merges into the old text, so the WinScale=150 line written before must be removed or
    // overridden here. If it stayed as it was, the next load would bring 150 back.
    ASSERT_EQ(SaveSettingsFile(s, files, kPath), 1);
    AppSettings loaded;
    LoadSettingsFile(loaded, files, kPath);
    EXPECT_EQ(loaded.WinScale, 0);
}

TEST(SettingsFile, LastSeenBeyond31BitsIsWrittenNegative) {
    FakeFileSystem files;
    AppSettings saved = Defaults();
    // The field is written as a signed 32-bit number: 2147483653 less 4294967296 is -2147483643.
    // The load returns that negative number, so such a time does not survive the round trip
    // unchanged.
    saved.interfaces[0] = {1, "aa", (int64_t{1} << 31) + 5};
    ASSERT_EQ(SaveSettingsFile(saved, files, kPath), 1);
    EXPECT_NE(files.files[kPath].find("Interface1=1,aa,-2147483643\n"), std::string::npos);
    AppSettings loaded;
    LoadSettingsFile(loaded, files, kPath);
    EXPECT_EQ(loaded.interfaces[0].lastSeen, -2147483643);
}

TEST(SettingsFile, HotkeyWithoutTextKeepsItsOldLine) {
    FakeFileSystem files;
    files.files[kPath] = "[HotKey]\nFunction2=1,Ctrl + Q\n";
    AppSettings saved = Defaults();
    // Key code 999 has no name to write. The saver skips this one line and still writes the
    // others, as Function1 shows.
    saved.hotkeys.entries[1] = {1, 0, 999};
    ASSERT_EQ(SaveSettingsFile(saved, files, kPath), 1);
    const std::string& text = files.files[kPath];
    EXPECT_NE(text.find("Function2=1,Ctrl + Q\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Function1=1,Ctrl + Shift + /\n"), std::string::npos) << text;
}

TEST(SettingsFile, FailedSaveLeavesTheOldFile) {
    FakeFileSystem files;
    files.files[kPath] = "[Generic]\nWinPosX=5\n";
    // The whole text is compared afterwards, so a half-written or emptied file would be noticed
    // too.
    files.failWrites = true;
    EXPECT_EQ(SaveSettingsFile(Changed(), files, kPath), 0);
    EXPECT_EQ(files.files[kPath], "[Generic]\nWinPosX=5\n");
}

TEST(SettingsFile, PathRule) {
    const struct {
        // With a configuration folder the file goes into its own subfolder, which is created, and
        // a trailing slash is not doubled. When this is empty the file sits beside the executable
        // and no folder is made.
        const char* config;
        // Only the name after the last slash or backslash counts, and only its last extension is
        // replaced: mon.v2.exe gives mon.v2.ini. A name without an extension simply gets .ini.
        const char* exe;
        const char* path;
        const char* folder;  // null: none created
    } cases[] = {
        {"/home/u/.config", "/opt/ostrel/ostrel-monitor",
         "/home/u/.config/Ostrel Monitor/ostrel-monitor.ini", "/home/u/.config/Ostrel Monitor"},
        {"/c/", "/x/OstrelMonitor.exe", "/c/Ostrel Monitor/OstrelMonitor.ini",
         "/c/Ostrel Monitor"},
        {"/c", "C:\\Prog\\mon.v2.exe", "/c/Ostrel Monitor/mon.v2.ini", "/c/Ostrel Monitor"},
        {"", "/opt/o/mon.bin", "/opt/o/mon.ini", nullptr},
    };
    for (const auto& c : cases) {
        FakeFileSystem files;
        EXPECT_EQ(MakeSettingsPath(files, c.config, c.exe), c.path);
        if (c.folder) {
            EXPECT_EQ(files.folders.count(c.folder), 1u) << c.folder;
        } else {
            EXPECT_TRUE(files.folders.empty());
        }
    }
}

}  // namespace
}  // namespace ostrel::test
