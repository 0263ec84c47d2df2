/*
 * Checks where the settings live on Windows: the roaming folder against APPDATA, and the ini path
 * built from it and the running executable's name. The second test works in the user's real folder
 * and leaves Ostrel Monitor behind there.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

#include "platform/win32/user_folders.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"
#include "shell/settings_file.h"

namespace ostrel::test {
namespace {

TEST(SettingsLocation, RoamingAppDataIsTheUsersApplicationDataFolder) {
    const std::string roaming = RoamingAppDataFolder();
    ASSERT_FALSE(roaming.empty());
    const wchar_t* appData = _wgetenv(L"APPDATA");
    ASSERT_NE(appData, nullptr);
    EXPECT_EQ(roaming, ProgramPath(appData));
    Win32FileSystem files;
    EXPECT_EQ(files.FolderExists(roaming), 1);
}

TEST(SettingsLocation, FileIsNamedAfterTheExecutableInItsOwnFolder) {
    const std::string exe = RunningExecutablePath();
    ASSERT_TRUE(exe.ends_with("/ostrel_win32_tests.exe")) << exe;
    Win32FileSystem files;
    const std::string folder = RoamingAppDataFolder() + "/Ostrel Monitor";
    // RemoveDirectoryW fails on a folder that holds anything, so existing settings stay. Once it
    // is gone, MakeSettingsPath has to make it again.
    RemoveDirectoryW(WidePath(folder).c_str());  // only when a run before left it empty
    const std::string path = MakeSettingsPath(files, RoamingAppDataFolder(), exe);
    EXPECT_EQ(path, folder + "/ostrel_win32_tests.ini");
    EXPECT_EQ(files.FolderExists(folder), 1);
}

}  // namespace
}  // namespace ostrel::test
