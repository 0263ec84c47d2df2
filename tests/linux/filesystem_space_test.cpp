#include "platform/linux/filesystem_space.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "platform/linux/linux_system_info.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

// df's Use%: used over used plus available, rounded up.
int DfPercent(double used, double total) { return static_cast<int>(std::ceil(used * 100.0 / total)); }

TEST(FilesystemSpace, GivesTheFiguresDfPrints) {
    std::istringstream cases(ReadWholeFile(FixturePath("statvfs/cases")));
    std::string name;
    int checked = 0;
    while (cases >> name) {
        FilesystemBlocks blocks;
        uint64_t dfUsed = 0, dfAvail = 0;
        int dfPercent = 0;
        cases >> blocks.blocks >> blocks.freeBlocks >> blocks.availBlocks >> blocks.fragmentSize >>
            dfUsed >> dfAvail >> dfPercent;
        const UserSpace space = UserSpaceOf(blocks);
        const uint64_t used = space.totalBytes - space.freeBytes;
        // The root capture's df ran a moment after stat: a few blocks apart.
        EXPECT_NEAR(double(space.freeBytes), double(dfAvail), 1 << 20) << name;
        EXPECT_NEAR(double(used), double(dfUsed), 1 << 20) << name;
        EXPECT_EQ(DfPercent(double(used), double(space.totalBytes)), dfPercent) << name;
        ++checked;
    }
    EXPECT_EQ(checked, 2);
}

TEST(FilesystemSpace, MoreFreeThanTheSizeCountsAsNothingUsed) {
    const UserSpace space = UserSpaceOf({100, 120, 90, 4096});
    EXPECT_EQ(space.freeBytes, 90u * 4096);
    EXPECT_EQ(space.totalBytes, 90u * 4096);
}

// The C: drive of this machine against df on /, as a user would compare them.
TEST(FilesystemSpace, TheSystemDriveMatchesDfOnThisMachine) {
    FILE* df = popen("df -B1 --output=used,avail / 2>/dev/null | tail -n 1", "r");
    ASSERT_NE(df, nullptr);
    unsigned long long dfUsed = 0, dfAvail = 0;
    const int read = std::fscanf(df, "%llu %llu", &dfUsed, &dfAvail);
    pclose(df);
    if (read != 2) GTEST_SKIP() << "df gave no figures for /";
    LinuxSystemInfo system;
    uint64_t freeBytes = 0, totalBytes = 0;
    ASSERT_EQ(system.QueryDiskFreeSpace("C:/", freeBytes, totalBytes), 1);
    // Other programs write meanwhile: the figures agree to a few MiB.
    const double slack = 64.0 * (1 << 20);
    EXPECT_NEAR(double(freeBytes), double(dfAvail), slack);
    EXPECT_NEAR(double(totalBytes - freeBytes), double(dfUsed), slack);
}

}  // namespace
}  // namespace ostrel::test
