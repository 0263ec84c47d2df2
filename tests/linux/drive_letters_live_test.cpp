// Drive letters while filesystems come and go on the running system: the
// reader follows the real mount table's change events, in a mount namespace
// of the test's own.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/linux/linux_system_info.h"
#include "support/posix/child_process.h"

namespace ostrel::test {
namespace {

struct LetterResult {
    int ran = 0;
    char reason[160] = {};
    char letterA = 0, letterB = 0;  // after both were mounted
    char letterBLater = 0;          // after a went and c came
    char letterC = 0;
    int aStillThere = -1;           // a's letter after a went
    char letterAAgain = 0;          // after a came back
};

// The letter whose drive sits on the mount point, 0 when none.
char LetterOf(LinuxSystemInfo& system, const std::string& mountPoint) {
    for (const LinuxDrive& drive : system.Drives().drives) {
        if (drive.mountPoint == mountPoint) return drive.letter;
    }
    return 0;
}

bool MountTmpfs(const std::string& at, char (&reason)[160]) {
    mkdir(at.c_str(), 0700);
    if (mount("tmpfs", at.c_str(), "tmpfs", 0, "size=64k") == 0) return true;
    std::snprintf(reason, sizeof reason, "mount %s: %s", at.c_str(), std::strerror(errno));
    return false;
}

void FollowMountsIn(const std::string& a, const std::string& b, const std::string& c,
                    LetterResult& result);

void FollowMounts(LetterResult& result) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        std::snprintf(result.reason, sizeof result.reason, "no mount namespace: %s",
                      std::strerror(errno));
        return;
    }
    char folder[] = "/tmp/ostrel-letters-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        std::snprintf(result.reason, sizeof result.reason, "mkdtemp: %s", std::strerror(errno));
        return;
    }
    const std::string a = std::string(folder) + "/a", b = std::string(folder) + "/b",
                      c = std::string(folder) + "/c";
    FollowMountsIn(a, b, c, result);
    for (const std::string& point : {a, b, c}) {
        umount(point.c_str());
        rmdir(point.c_str());
    }
    rmdir(folder);
}

void FollowMountsIn(const std::string& a, const std::string& b, const std::string& c,
                    LetterResult& result) {
    LinuxSystemInfo system;
    DriveRootList roots;
    system.QueryDriveRoots(roots);  // the table before: every letter the machine gives now
    if (!MountTmpfs(a, result.reason) || !MountTmpfs(b, result.reason)) return;
    result.ran = 1;
    result.letterA = LetterOf(system, a);
    result.letterB = LetterOf(system, b);
    umount(a.c_str());
    if (!MountTmpfs(c, result.reason)) return;
    result.aStillThere = LetterOf(system, a) != 0;
    result.letterBLater = LetterOf(system, b);
    result.letterC = LetterOf(system, c);
    if (!MountTmpfs(a, result.reason)) return;
    result.letterAAgain = LetterOf(system, a);
}

TEST(DriveLettersLive, AFilesystemThatGoesLeavesItsLetterEmptyAndGetsItBack) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to mount";
    LetterResult result;
    ASSERT_TRUE(RunInChild(result, FollowMounts));
    if (!result.ran) GTEST_SKIP() << "cannot mount here: " << result.reason;
    ASSERT_NE(result.letterA, 0) << result.reason;
    ASSERT_NE(result.letterB, 0);
    EXPECT_LT(result.letterA, result.letterB);  // new ones in mount point order
    EXPECT_EQ(result.aStillThere, 0);
    EXPECT_EQ(result.letterBLater, result.letterB);  // a going moved nothing
    EXPECT_NE(result.letterC, 0);
    EXPECT_NE(result.letterC, result.letterA);  // a's letter stays a's
    EXPECT_GT(result.letterC, result.letterB);
    EXPECT_EQ(result.letterAAgain, result.letterA);
}

}  // namespace
}  // namespace ostrel::test
