#include "platform/win32/win32_shell.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/com_apartment.h"
#include "platform/win32/shell_link.h"
#include "platform/win32/user_folders.h"
#include "platform/win32/wide_text.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

// 日本語: a Japanese user's folder name.
const std::string kJapanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";

TEST(Win32Shell, KnowsItsOwnExecutable) {
    Win32Shell shell;
    const std::string path = shell.ExecutablePath();
    const std::string folder = shell.ExecutableFolder();
    ASSERT_TRUE(path.ends_with("/ostrel_win32_tests.exe")) << path;
    EXPECT_EQ(folder, path.substr(0, path.size() - std::string("ostrel_win32_tests.exe").size()));
    EXPECT_TRUE(shell.FileExists(path));
    EXPECT_FALSE(shell.FileExists(folder));  // a folder is no file
    EXPECT_FALSE(shell.FileExists(folder + "no such file"));
    EXPECT_TRUE(shell.SharedDataFolders().empty());  // the skins lie beside the executable
}

TEST(Win32Shell, SettingsAndUserSkinsLiveInTheRoamingFolder) {
    Win32Shell shell;
    const wchar_t* appData = _wgetenv(L"APPDATA");
    ASSERT_NE(appData, nullptr);
    EXPECT_EQ(shell.UserConfigFolder(), ProgramPath(appData));
    EXPECT_EQ(shell.UserDataFolder(), ProgramPath(appData));
    const std::string entry = shell.AutostartEntryPath();
    EXPECT_EQ(entry, UserStartupFolder() + "/Ostrel Monitor.lnk");
    // Wine spells the folder "StartUp"; Windows names are compared without case.
    EXPECT_TRUE(SameWindowsPath(entry.substr(0, entry.rfind('/')),
                                ProgramPath(_wgetenv(L"APPDATA")) +
                                    "/Microsoft/Windows/Start Menu/Programs/Startup"))
        << entry;
}

TEST(Win32Shell, ShortcutRoundTrip) {
    TempDir dir;
    // A Startup folder that is not there yet is made.
    const std::string link = dir.path() + "/" + kJapanese + "/Startup/Ostrel Monitor.lnk";
    // Wine keeps a shortcut's target in the ANSI code page only (Windows keeps
    // it in UTF-16 too), so the target's name stays ASCII here.
    const std::string program = dir.path() + "/Ostrel/ostrel-monitor.exe";
    const AutostartEntry entry{program, dir.path() + "/" + kJapanese + "/",
                               "Ostrel Monitor " + kJapanese, "not stored in a shortcut"};
    Win32Shell shell;
    ASSERT_EQ(shell.WriteAutostartEntry(link, entry), 1);
    EXPECT_TRUE(shell.FileExists(link));

    ShellLinkFields read;
    {
        const ComApartment com;
        ASSERT_EQ(ReadShellLink(link, read), 1);
    }
    EXPECT_TRUE(SameWindowsPath(read.target, program)) << read.target;
    EXPECT_TRUE(SameWindowsPath(read.workingFolder, entry.workingFolder)) << read.workingFolder;
    EXPECT_EQ(read.description, entry.description);

    EXPECT_FALSE(shell.AutostartEntryOutdated(link, entry));
    AutostartEntry moved = entry;
    moved.program = dir.path() + "/elsewhere/ostrel-monitor.exe";
    EXPECT_TRUE(shell.AutostartEntryOutdated(link, moved));
    AutostartEntry otherFolder = entry;
    otherFolder.workingFolder = dir.path() + "/elsewhere/";
    EXPECT_TRUE(shell.AutostartEntryOutdated(link, otherFolder));

    // Writing again replaces the shortcut; the moved program is what it starts now.
    ASSERT_EQ(shell.WriteAutostartEntry(link, moved), 1);
    EXPECT_FALSE(shell.AutostartEntryOutdated(link, moved));
    EXPECT_TRUE(shell.AutostartEntryOutdated(link, entry));

    EXPECT_EQ(shell.DeleteAutostartEntry(link), 1);
    EXPECT_FALSE(shell.FileExists(link));
    EXPECT_EQ(shell.DeleteAutostartEntry(link), 1);  // gone already is gone
    EXPECT_FALSE(shell.AutostartEntryOutdated(link, moved));  // nothing there to refresh
}

TEST(Win32Shell, AFileThatIsNoShortcutIsLeftAlone) {
    TempDir dir;
    const std::string link = dir.write("Ostrel Monitor.lnk", "[Desktop Entry]\n");
    EXPECT_FALSE(Win32Shell().AutostartEntryOutdated(link, {"C:/o/ostrel-monitor.exe", "C:/o/",
                                                            "Ostrel Monitor", ""}));
    EXPECT_EQ(ReadWholeFile(link), "[Desktop Entry]\n");
}

TEST(Win32Shell, RefusesAShortcutItCouldNotWriteWhole) {
    TempDir dir;
    const std::string link = dir.file("Ostrel Monitor.lnk");
    const std::string longFolder = dir.path() + "/" + std::string(300, 'a');
    Win32Shell shell;
    EXPECT_EQ(shell.WriteAutostartEntry(link, {longFolder + "/o.exe", longFolder, "O", ""}), 0);
    EXPECT_EQ(shell.WriteAutostartEntry(link, {"", dir.path(), "O", ""}), 0);
    EXPECT_FALSE(shell.FileExists(link));
}

TEST(Win32Shell, PathsCompareAsWindowsComparesThem) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"C:/Tools/Ostrel/ostrel-monitor.exe", "c:\\tools\\OSTREL\\Ostrel-Monitor.EXE", true},
        {"C:/Tools/Ostrel/", "C:\\Tools\\Ostrel", true},
        {"C:/", "C:\\", true},
        {"C:/Tools/Ostrel", "C:/Tools/Ostrel2", false},
        {"C:/Tools/Ostrel/ostrel-monitor.exe", "D:/Tools/Ostrel/ostrel-monitor.exe", false},
        {"", "C:/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SameWindowsPath(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST(Win32Shell, HandsOnOnlyWebAndMailAddresses) {
    const struct {
        const char* written;
        const wchar_t* handed;  // null: refused, the opener is not called
    } cases[] = {
        {"https://example.org/skins", L"https://example.org/skins"},
        {"HTTP://example.org/", L"HTTP://example.org/"},
        {"www.example.org", L"http://www.example.org"},
        {"example.org/skins?a=1&b=2#top", L"http://example.org/skins?a=1&b=2#top"},
        {"mailto:me@example.org?subject=Hi&attach=C:/x", L"mailto:me@example.org?subject=Hi"},
        // 日本語 in a page name travels percent-encoded.
        {"https://example.org/\xE6\x97\xA5", L"https://example.org/%E6%97%A5"},
        {"https://example.org/a%20b", L"https://example.org/a%20b"},
        {"file:///C:/Windows/System32/calc.exe", nullptr},
        {"C:\\Windows\\System32\\calc.exe", nullptr},
        {"calc.exe", L"http://calc.exe"},  // a host name, as on every system: no program
        {"javascript:alert(1)", nullptr},
        {"ms-settings:", nullptr},
        {"\\\\server\\share\\x.exe", nullptr},
        {"https://", nullptr},
        {"mailto:", nullptr},
        // What would leave the quoted address on the handler's command line.
        {"https://example.org/\" --user-data-dir=C:/x", nullptr},
        {"https://example.org/a b", nullptr},
        {"https://example.org/a\\..\\b", nullptr},
        {"https://example.org/<x>", nullptr},
        {"https://example.org/%zz", nullptr},
        {"https://example.org/%4", nullptr},
        {"https://example.org/\tx", nullptr},
    };
    for (const auto& c : cases) {
        std::vector<std::wstring> handed;
        bool succeeds = true;
        Win32Shell shell([&](const std::wstring& address) {
            handed.push_back(address);
            return succeeds;
        });
        EXPECT_EQ(shell.OpenAddress(c.written), c.handed ? 1 : 0) << c.written;
        if (c.handed) {
            EXPECT_EQ(handed, std::vector<std::wstring>{c.handed}) << c.written;
            succeeds = false;  // the shell could not start the program
            EXPECT_EQ(shell.OpenAddress(c.written), 0) << c.written;
        } else {
            EXPECT_TRUE(handed.empty()) << c.written;
        }
    }
}

TEST(Win32Shell, NamesDrivesAsTheShellShowsThem) {
    Win32Shell shell;
    // Every Windows (and Wine prefix) has C:; the shell's name carries the letter.
    const std::string name = shell.DriveDisplayName('C');
    EXPECT_NE(name.find("C:"), std::string::npos) << name;
    EXPECT_EQ(shell.DriveDisplayName('a' - 1), "");
    EXPECT_EQ(shell.DriveDisplayName('c'), "");  // the core asks with capitals only
}

}  // namespace
}  // namespace ostrel::test
