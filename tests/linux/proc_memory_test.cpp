/*
 * Follows memory figures from the text of /proc to a MemoryStatus in bytes. ParseMeminfo and
 * ParseStatmSize only take text, so short samples and a recorded machine can be used alike.
 * ToMemoryStatus then joins the system's figures with the size of the process and its address
 * space, holding each free amount within its total.
 */
#include "platform/linux/proc_memory.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

// The kB of meminfo are units of 1024 bytes.
constexpr uint64_t KiB = 1024;

TEST(ProcMemory, ParsesTheFiguresInBytes) {
    MemInfo info;
    ASSERT_EQ(ParseMeminfo("MemTotal:  1000 kB\nMemFree:    100 kB\nMemAvailable: 600 kB\n"
                           "Buffers: 5 kB\nSwapTotal: 2000 kB\nSwapFree: 1500 kB\n",
                           info),
              1);
    EXPECT_EQ(info.memTotal, 1000 * KiB);
    EXPECT_EQ(info.memAvailable, 600 * KiB);
    EXPECT_EQ(info.swapFree, 1500 * KiB);
    EXPECT_EQ(ParseMeminfo("Buffers: 5 kB\n", info), 0);

    ASSERT_EQ(ParseMeminfo(ReadWholeFile(FixturePath("this-machine/proc/meminfo")), info), 1);
    EXPECT_GT(info.memTotal, 0u);
    EXPECT_TRUE(info.hasMemAvailable);
    EXPECT_GT(ParseStatmSize(ReadWholeFile(FixturePath("this-machine/proc/self/statm")), 4096), 0u);
    // The first field of statm is the total size in pages, so it is multiplied by the page size
    // passed in.
    EXPECT_EQ(ParseStatmSize("765 418 390 5 0 123 0\n", 4096), 765u * 4096);
    EXPECT_EQ(ParseStatmSize("", 4096), 0u);
}

// In the first case the page file is memory plus swap: 600 + 1500 = 2100 free of 1000 + 2000 =
// 3000. In the second, MemFree stands in for MemAvailable and free swap is cut from 50 to 10,
// giving 210 of 1010. There the process is larger than the address space, and the unsigned
// difference has to stop at 0 instead of wrapping round.
TEST(ProcMemory, StatusCountsSwapIntoThePageFileAndHoldsAvailableToTotal) {
    const struct {
        const char* text;
        uint64_t vmSize;
        MemoryStatus expected;
    } cases[] = {
        {"MemTotal: 1000 kB\nMemAvailable: 600 kB\nSwapTotal: 2000 kB\nSwapFree: 1500 kB\n",
         300 * KiB,
         {600 * KiB, 1000 * KiB, 2100 * KiB, 3000 * KiB, 700 * KiB, 1000 * KiB}},
        // An old kernel without MemAvailable, and a swap file that claims more
        // free than total.
        {"MemTotal: 1000 kB\nMemFree: 200 kB\nSwapTotal: 10 kB\nSwapFree: 50 kB\n", 5000 * KiB,
         {200 * KiB, 1000 * KiB, 210 * KiB, 1010 * KiB, 0, 1000 * KiB}},
    };
    for (const auto& c : cases) {
        MemInfo info;
        ParseMeminfo(c.text, info);
        const MemoryStatus status = ToMemoryStatus(info, c.vmSize, 1000 * KiB);
        EXPECT_EQ(status.availPhys, c.expected.availPhys) << c.text;
        EXPECT_EQ(status.totalPhys, c.expected.totalPhys);
        EXPECT_EQ(status.availPageFile, c.expected.availPageFile);
        EXPECT_EQ(status.totalPageFile, c.expected.totalPageFile);
        EXPECT_EQ(status.availVirtual, c.expected.availVirtual);
        EXPECT_EQ(status.totalVirtual, c.expected.totalVirtual);
    }
    EXPECT_EQ(ProcessAddressSpace(), uint64_t{1} << 47);  // x86-64's user half: 128 TiB
}

}  // namespace
}  // namespace ostrel::test
