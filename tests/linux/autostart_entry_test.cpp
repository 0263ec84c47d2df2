#include "platform/linux/autostart_entry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace ostrel {
namespace {

std::string ValueOf(const std::string& text, const std::string& key) {
    const size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) return "<missing>";
    const size_t start = at + key.size() + 2;
    return text.substr(start, text.find('\n', start) - start);
}

TEST(DesktopEntryText, QuotesAndEscapesTheProgramPath) {
    const struct {
        const char* program;
        const char* exec;
    } cases[] = {
        {"/opt/ostrel/ostrel-monitor", "\"/opt/ostrel/ostrel-monitor\""},
        {"/home/u/My Apps/ostrel", "\"/home/u/My Apps/ostrel\""},
        {"/x/100%/o", "\"/x/100%%/o\""},
        {"/x/$HOME/`a`/\"q\"", "\"/x/\\\\$HOME/\\\\`a\\\\`/\\\\\"q\\\\\"\""},
        {"/x/back\\slash", "\"/x/back\\\\\\\\slash\""},
    };
    for (const auto& c : cases) {
        const std::string text = DesktopEntryText({c.program, "/opt/ostrel/", "Ostrel Monitor"});
        EXPECT_EQ(ValueOf(text, "Exec"), c.exec) << c.program;
    }
}

TEST(DesktopEntryText, IsAnApplicationEntryWithNameFolderAndIcon) {
    const std::string text = DesktopEntryText({"/o/m", "/o/\tdir\n", "Ostrel Monitor"});
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_EQ(ValueOf(text, "Type"), "Application");
    EXPECT_EQ(ValueOf(text, "Name"), "Ostrel Monitor");
    EXPECT_EQ(ValueOf(text, "Path"), "/o/\\tdir\\n");
    EXPECT_EQ(ValueOf(text, "Icon"), "ostrel-monitor");
    EXPECT_EQ(ValueOf(text, "Terminal"), "false");
}

TEST(DesktopEntryText, WritesAnInstalledCommandByItsName) {
    EXPECT_EQ(ValueOf(DesktopEntryText({"ostrel-monitor", "/usr/bin/", "x"}), "Exec"), "ostrel-monitor");
    // A name the Exec rules would read otherwise is quoted all the same.
    EXPECT_EQ(ValueOf(DesktopEntryText({"my monitor", "/", "x"}), "Exec"), "\"my monitor\"");
}

// A PATH of folders inside a scratch folder, each holding what the test puts there.
struct CommandFolders {
    test::TempDir dir;
    std::string executable(const std::string& relative) const {
        const std::string path = dir.file(relative);
        std::filesystem::create_directories(path.substr(0, path.rfind('/')));
        dir.write(relative, "#!/bin/sh\n");
        chmod(path.c_str(), 0755);
        return path;
    }
};

TEST(AutostartCommand, NamesTheProgramByCommandOnlyWhenThePathFindsIt) {
    CommandFolders folders;
    const std::string installed = folders.executable("usr/bin/ostrel-monitor");
    const std::string build = folders.executable("build/bin/ostrel-monitor");
    const std::string other = folders.executable("other/ostrel-monitor");
    const std::string plain = folders.dir.file("plain");
    mkdir(plain.c_str(), 0755);
    folders.dir.write("plain/ostrel-monitor", "not executable");
    const std::string linked = folders.dir.file("links");
    mkdir(linked.c_str(), 0755);
    ASSERT_EQ(symlink(installed.c_str(), (linked + "/ostrel-monitor").c_str()), 0);
    const std::string usrBin = folders.dir.file("usr/bin");
    const std::string otherFolder = folders.dir.file("other");
    const std::string linkFolder = folders.dir.file("links");

    const struct {
        std::string program;
        std::string path;
        std::string expected;
    } cases[] = {
        {installed, "/nowhere:" + usrBin, "ostrel-monitor"},
        {installed, usrBin + "/", "ostrel-monitor"},
        // A link on the PATH to the program starts it too.
        {installed, linkFolder, "ostrel-monitor"},
        // A file that cannot run is passed over, as the shell would.
        {installed, plain + ":" + usrBin, "ostrel-monitor"},
        // Another program of the name comes first: only the full path is sure.
        {installed, otherFolder + ":" + usrBin, installed},
        {build, usrBin, build},
        {build, "", build},
        // Relative entries depend on the folder the entry starts in.
        {installed, "usr/bin", installed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AutostartCommand(c.program, c.path.c_str()), c.expected) << c.program << " on " << c.path;
    }
    EXPECT_EQ(AutostartCommand(installed, nullptr), installed);
}

TEST(DesktopEntryOutdated, WhenItStartsAnotherPlaceOrHasNoIcon) {
    const AutostartEntry installed{"ostrel-monitor", "/usr/bin/", "Ostrel Monitor"};
    const std::string current = DesktopEntryText(installed);
    const std::string fromBuild = DesktopEntryText({"/src/build/bin/ostrel-monitor", "/src/build/bin/", "Ostrel Monitor"});
    const struct {
        const char* name;
        std::string existing;
        bool outdated;
    } cases[] = {
        {"as written now", current, false},
        {"written by a build tree", fromBuild, true},
        {"without an icon", "[Desktop Entry]\nExec=ostrel-monitor\n", true},
        {"spaces around the equals sign", "[Desktop Entry]\nExec = ostrel-monitor\r\nIcon=x\n", false},
        {"no Exec", "[Desktop Entry]\nIcon=ostrel-monitor\n", true},
        {"Exec only in another group", "[Desktop Entry]\nIcon=i\n[Desktop Action x]\nExec=ostrel-monitor\n", true},
        // The user switched it off in the desktop's settings: left as it is.
        {"hidden", fromBuild + "Hidden=true\n", false},
        {"disabled", "[Desktop Entry]\nExec=/old\nX-GNOME-Autostart-enabled=false\n", false},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopEntryOutdated(c.existing, installed), c.outdated) << c.name;
}

TEST(WriteDesktopEntry, CreatesTheFolderAndOverwrites) {
    test::TempDir dir;
    const std::string path = dir.file("config/autostart/Ostrel Monitor.desktop");
    ASSERT_EQ(WriteDesktopEntry(path, {"/old/m", "/old/", "Ostrel Monitor"}), 1);
    ASSERT_EQ(WriteDesktopEntry(path, {"/new/m", "/new/", "Ostrel Monitor"}), 1);
    EXPECT_EQ(test::ReadWholeFile(path), DesktopEntryText({"/new/m", "/new/", "Ostrel Monitor"}));
    EXPECT_FALSE(PathExists(path + ".new"));
    EXPECT_EQ(WriteDesktopEntry("", {"/new/m", "/new/", "x"}), 0);
    EXPECT_EQ(WriteDesktopEntry(path, {"", "/new/", "x"}), 0);
}

TEST(WriteDesktopEntry, FailsWhereTheFolderCannotBeMade) {
    test::TempDir dir;
    const std::string blocker = dir.write("file", "not a folder");
    EXPECT_EQ(WriteDesktopEntry(blocker + "/autostart/e.desktop", {"/m", "/", "x"}), 0);
}

TEST(RemoveFile, SucceedsWhenTheFileIsGone) {
    test::TempDir dir;
    const std::string path = dir.write("e.desktop", "x");
    EXPECT_EQ(RemoveFile(path), 1);
    EXPECT_FALSE(PathExists(path));
    EXPECT_EQ(RemoveFile(path), 1);
    EXPECT_EQ(RemoveFile(""), 0);
    EXPECT_EQ(RemoveFile(dir.path()), 0);  // a folder is not removed
    EXPECT_TRUE(PathExists(dir.path()));
}

}  // namespace
}  // namespace ostrel
