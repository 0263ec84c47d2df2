/*
 * Runs QtShell against the real file system and environment. The tests of the user's folders point
 * the XDG variables at a temporary folder through a scope guard, so nothing is written to the real
 * ones and the old values return afterwards.
 */
#include "platform/qt/qt_shell.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/temp_dir.h"

namespace ostrel {
namespace {

// Sets a variable for the object's lifetime, then restores the old value or unsets it. Only the
// pointer to the name is kept, so the name must outlive the object, as string literals do.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        // Copied because setenv may invalidate the string getenv returned. The flag tells a
        // variable set to empty from one not set.
        if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (hadOld_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

TEST(QtShell, KnowsItsOwnExecutable) {
    QtShell shell;
    const std::string path = shell.ExecutablePath();
    const std::string folder = shell.ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(path.rfind(folder, 0), 0u);
    EXPECT_TRUE(shell.FileExists(path));
    EXPECT_FALSE(shell.FileExists(folder + "no such file"));
}

TEST(QtShell, WritesAndDeletesTheAutostartEntryInTheConfigFolder) {
    // Declared before the guard, so the variable is restored before dir is destroyed.
    test::TempDir dir;
    ScopedEnvironment config("XDG_CONFIG_HOME", dir.path());
    QtShell shell;
    EXPECT_EQ(shell.UserConfigFolder(), dir.path());
    const std::string entry = shell.AutostartEntryPath();
    EXPECT_EQ(entry, dir.path() + "/autostart/Ostrel Monitor.desktop");
    ASSERT_EQ(shell.WriteAutostartEntry(entry, {"/opt/o/ostrel-monitor", "/opt/o/", "Ostrel Monitor"}),
              1);
    EXPECT_TRUE(shell.FileExists(entry));
    EXPECT_NE(test::ReadWholeFile(entry).find("Exec=\"/opt/o/ostrel-monitor\"\n"),
              std::string::npos);
    EXPECT_EQ(shell.DeleteAutostartEntry(entry), 1);
    EXPECT_FALSE(shell.FileExists(entry));
    // Deleting an entry that is already gone counts as success.
    EXPECT_EQ(shell.DeleteAutostartEntry(entry), 1);
}

TEST(QtShell, NamesTheUserDataFolder) {
    test::TempDir dir;
    ScopedEnvironment data("XDG_DATA_HOME", dir.path() + "/data/");
    EXPECT_EQ(QtShell().UserDataFolder(), dir.path() + "/data");
}

TEST(QtShell, OpensNothingButWebAndMailAddresses) {
    QtShell shell;
    for (const char* address : {"file:///etc/passwd", "/bin/sh", "javascript:x", "http://a b/",
                                "mailto:"}) {
        EXPECT_EQ(shell.OpenAddress(address), 0) << address;
    }
}

TEST(QtShell, NamesDrivesThroughTheLookup) {
    QtShell shell([](char letter, DriveIdentity& out) {
        // Returning 0 means an unknown drive, whose display name is then empty, just as without a
        // lookup.
        if (letter != 'D') return 0;
        out = {"/media/data", "DATA"};
        return 1;
    });
    EXPECT_EQ(shell.DriveDisplayName('D'), "DATA (D:)");
    EXPECT_EQ(shell.DriveDisplayName('E'), "");
    EXPECT_EQ(QtShell().DriveDisplayName('C'), "");
}

}  // namespace
}  // namespace ostrel
