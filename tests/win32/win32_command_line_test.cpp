/*
 * Checks how the monitor reads its command line: arguments become a MonitorOptions with a request,
 * and for a run the skin and the verbose flag, while mistakes and help carry a text. The last test
 * goes on from a skin option's value to the skin.ini it stands for, with real files in a
 * ScratchFolder, since that lookup asks the disk.
 */
#include "platform/win32/win32_command_line.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/wide_text.h"

namespace ostrel {
namespace {

MonitorOptions Parse(std::vector<std::string> arguments) {
    return ParseMonitorOptions(arguments, UiTexts(), "ostrel-monitor");
}

TEST(Win32CommandLine, TheOptionsOfTheLinuxCommand) {
    struct Case {
        std::vector<std::string> arguments;
        MonitorRequest request;
        std::string skin;
        bool verbose;
    } const cases[] = {
        {{}, MonitorRequest::Run, "", false},
        {{"--verbose"}, MonitorRequest::Run, "", true},
        {{"--skin", "C:\\skins\\Blue"}, MonitorRequest::Run, "C:\\skins\\Blue", false},
        {{"--skin=D:/my skins/x", "--verbose"}, MonitorRequest::Run, "D:/my skins/x", true},
        {{"-h"}, MonitorRequest::Help, "", false},
        {{"--verbose", "--help"}, MonitorRequest::Help, "", true},
        {{"/?"}, MonitorRequest::Help, "", false},
        {{"-v"}, MonitorRequest::Version, "", false},
        {{"--version", "--help"}, MonitorRequest::Help, "", false},  // help wins, as Qt's parser
        {{"--skin"}, MonitorRequest::Mistake, "", false},
        {{"--skin="}, MonitorRequest::Mistake, "", false},
        {{"--colour"}, MonitorRequest::Mistake, "", false},
        {{"extra"}, MonitorRequest::Mistake, "", false},
    };
    for (const Case& c : cases) {
        const MonitorOptions got = Parse(c.arguments);
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(got.request, c.request) << shown;
        // The skin and verbose columns count for Run alone; with help, version or a mistake they
        // are not compared.
        if (got.request == MonitorRequest::Run) {
            EXPECT_EQ(got.skin, c.skin) << shown;
            EXPECT_EQ(got.verbose, c.verbose) << shown;
        }
    }
}

TEST(Win32CommandLine, MistakesSayWhatAndWhereHelpIs) {
    const MonitorOptions unknown = Parse({"--colour"});
    EXPECT_EQ(unknown.text,
              "ostrel-monitor: unknown option '--colour'\n"
              "Try 'ostrel-monitor --help' for more information.\n");
    EXPECT_NE(Parse({"stray"}).text.find("unexpected argument 'stray'"), std::string::npos);
    EXPECT_NE(Parse({"--skin"}).text.find("missing value after '--skin'"), std::string::npos);
}

TEST(Win32CommandLine, TheHelpNamesEveryOption) {
    const std::string help = Parse({"--help"}).text;
    // Searching backwards from 0 can match at the very start only, so this is a starts-with check.
    EXPECT_EQ(help.rfind("Usage: ostrel-monitor [options]\n", 0), 0u) << help;
    for (const char* option : {"-h, --help", "-v, --version", "--skin <FOLDER>", "--verbose"}) {
        // The line break and two spaces pin the option to the start of its own line; a mention
        // inside another option's description would not do.
        EXPECT_NE(help.find(std::string("\n  ") + option), std::string::npos) << option;
    }
}

// A folder of its own under the temporary folder, removed with what it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        wchar_t base[MAX_PATH];
        GetTempPathW(MAX_PATH, base);
        // GetTempPathW ends its path with a backslash, so none is added. The process id keeps two
        // runs at the same time apart.
        path_ = std::wstring(base) + L"ostrel-cmdline-" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~ScratchFolder() {
        // RemoveDirectoryW takes empty folders only: files go first, then folders newest first, so
        // a subfolder made after its parent is gone before it.
        for (const std::wstring& file : files_) DeleteFileW(file.c_str());
        for (auto it = folders_.rbegin(); it != folders_.rend(); ++it)
            RemoveDirectoryW(it->c_str());
        RemoveDirectoryW(path_.c_str());
    }
    std::string Folder(const std::wstring& name) {
        folders_.push_back(path_ + L"\\" + name);
        CreateDirectoryW(folders_.back().c_str(), nullptr);
        return Utf8FromWide(folders_.back());
    }
    std::string File(const std::wstring& name) {
        files_.push_back(path_ + L"\\" + name);
        HANDLE file = CreateFileW(files_.back().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  0, nullptr);
        // Closed at once: the file was opened with no sharing, so nobody else could open or delete
        // it while this handle lived.
        CloseHandle(file);
        return Utf8FromWide(files_.back());
    }

private:
    std::wstring path_;
    std::vector<std::wstring> folders_;
    std::vector<std::wstring> files_;
};

TEST(Win32CommandLine, TheSkinFileOfAFolderOrAFile) {
    ScratchFolder scratch;
    const std::string skin = scratch.Folder(L"Sk\u00efn");
    const std::string empty = scratch.Folder(L"Empty");
    // Made in the folder above, which has to exist first. Its upper case name makes the spelling
    // on disk differ from the one the folder lookup gives.
    const std::string file = scratch.File(L"Sk\u00efn\\SKIN.INI");
    std::string problem;
    // The file system ignores case; the path comes back with '/' between parts.
    std::string found = FindSkinFileForOption(skin, UiTexts(), problem);
    EXPECT_EQ(found, ProgramPath(WideFromUtf8(skin)) + "/skin.ini") << problem;
    EXPECT_EQ(found.find('\\'), std::string::npos);
    EXPECT_EQ(FindSkinFileForOption(file, UiTexts(), problem), ProgramPath(WideFromUtf8(file)));

    // A failed lookup gives an empty path and puts the reason into problem; the two failures are
    // told apart by that text.
    EXPECT_EQ(FindSkinFileForOption(empty, UiTexts(), problem), "");
    EXPECT_NE(problem.find("holds no skin.ini"), std::string::npos) << problem;
    EXPECT_EQ(FindSkinFileForOption(skin + "\\missing", UiTexts(), problem), "");
    EXPECT_NE(problem.find("does not exist"), std::string::npos) << problem;
}

}  // namespace
}  // namespace ostrel
