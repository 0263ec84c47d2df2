#include "shell/startup_shortcut.h"

#include <gtest/gtest.h>

#include "fakes/fake_shell.h"

namespace ostrel {
namespace {

TEST(FindStartupFolder, TakesTheDesktopsAutostartPath) {
    test::FakeShell shell;
    std::string path = "stale";
    EXPECT_EQ(FindStartupFolder(shell, path), 1);
    EXPECT_EQ(path, shell.autostartPath);
    shell.autostartPath.clear();
    EXPECT_EQ(FindStartupFolder(shell, path), 0);
    EXPECT_EQ(path, "");
}

TEST(CreateStartupShortcut, RewritesTheEntryWithTheExecutableAsItIsNow) {
    test::FakeShell shell;
    const std::string path = shell.autostartPath;
    ASSERT_EQ(CreateStartupShortcut(shell, UiTexts(), path), 1);
    shell.exePath = "/home/user/bin/ostrel-monitor";
    shell.exeFolder = "/home/user/bin/";
    ASSERT_EQ(CreateStartupShortcut(shell, UiTexts(), path), 1);
    ASSERT_EQ(shell.entries.count(path), 1u);
    const AutostartEntry& entry = shell.entries.at(path);
    EXPECT_EQ(entry.program, "/home/user/bin/ostrel-monitor");
    EXPECT_EQ(entry.workingFolder, "/home/user/bin/");
    EXPECT_EQ(entry.description, "Ostrel Monitor");
}

TEST(CreateStartupShortcut, FailsWithoutAPlaceOrAWrite) {
    test::FakeShell shell;
    EXPECT_EQ(CreateStartupShortcut(shell, UiTexts(), ""), 0);
    EXPECT_TRUE(shell.entries.empty());
    shell.writeSucceeds = false;
    EXPECT_EQ(CreateStartupShortcut(shell, UiTexts(), shell.autostartPath), 0);
    EXPECT_FALSE(shell.FileExists(shell.autostartPath));
}

TEST(RefreshStartupShortcut, RewritesAnEntryThatStartsTheProgramFromElsewhere) {
    test::FakeShell shell;
    const std::string path = shell.autostartPath;
    // Registered from a build tree...
    shell.exePath = "/home/user/src/build/bin/ostrel-monitor";
    shell.exeFolder = "/home/user/src/build/bin/";
    ASSERT_EQ(CreateStartupShortcut(shell, UiTexts(), path), 1);
    EXPECT_EQ(RefreshStartupShortcut(shell, UiTexts(), path), 0);  // the same program: left alone
    // ...then installed and started from there.
    shell.exePath = "/usr/bin/ostrel-monitor";
    shell.exeFolder = "/usr/bin/";
    EXPECT_EQ(RefreshStartupShortcut(shell, UiTexts(), path), 1);
    EXPECT_EQ(shell.entries.at(path).program, "/usr/bin/ostrel-monitor");
    EXPECT_EQ(shell.entries.at(path).workingFolder, "/usr/bin/");
    EXPECT_EQ(RefreshStartupShortcut(shell, UiTexts(), path), 0);
}

TEST(RefreshStartupShortcut, NeverMakesAnEntryTheUserHasNot) {
    test::FakeShell shell;
    EXPECT_EQ(RefreshStartupShortcut(shell, UiTexts(), shell.autostartPath), 0);
    EXPECT_EQ(RefreshStartupShortcut(shell, UiTexts(), ""), 0);
    EXPECT_TRUE(shell.entries.empty());
    EXPECT_TRUE(shell.files.empty());
}

}  // namespace
}  // namespace ostrel
