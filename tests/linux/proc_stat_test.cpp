/*
 * Tests the reading of /proc/stat and its conversion into system times. ParseProcStat splits the
 * text into a total and a list of numbered processors, which FindProcessor searches by number.
 * ToSystemTimes then turns ticks into units of 100 ns and divides elapsed time by the processor
 * count.
 */
#include "platform/linux/proc_stat.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

TEST(ProcStat, FindsEveryProcessorOfTheFixtures) {
    const struct {
        const char* fixture;
        size_t processors;
    } cases[] = {{"cpu-2/proc/stat", 2}, {"cpu-16/proc/stat", 16}, {"this-machine/proc/stat", 15}};
    for (const auto& c : cases) {
        ProcStat stat;
        ASSERT_EQ(ParseProcStat(ReadWholeFile(FixturePath(c.fixture)), stat), 1) << c.fixture;
        ASSERT_EQ(stat.processors.size(), c.processors) << c.fixture;
        CpuJiffies sum;
        for (size_t i = 0; i < stat.processors.size(); ++i) {
            EXPECT_EQ(stat.processors[i].number, static_cast<int32_t>(i));
            sum.idle += stat.processors[i].jiffies.idle;
        }
        // The all-processor line is the sum of the others; the kernel rounds
        // each line on its own, so allow one tick per processor.
        EXPECT_NEAR(double(stat.total.idle), double(sum.idle), double(c.processors));
        // Numbers start at 0, so the count itself is the first number that no processor has.
        EXPECT_EQ(FindProcessor(stat, int32_t(c.processors)), nullptr);
    }
}

TEST(ProcStat, ReadsShortLinesAndSkipsBrokenOnes) {
    ProcStat stat;
    // Four figures are enough, and those missing stay 0: 10 + 0 + 5 + 100 = 115. The cpu1 line has
    // no figures and cpuX no number, so both are dropped without failing the whole text.
    EXPECT_EQ(ParseProcStat("cpu  10 0 5 100\ncpu0 10 0 5 100\ncpu1 x\ncpuX 1 2 3 4\n", stat), 1);
    ASSERT_EQ(stat.processors.size(), 1u);
    EXPECT_EQ(stat.total.Total(), 115u);
    EXPECT_EQ(stat.total.iowait, 0u);
    EXPECT_EQ(ParseProcStat("intr 1\n", stat), 0);
    // A failed parse also clears the processor found by the call before.
    EXPECT_TRUE(stat.processors.empty());
}

TEST(ProcStat, TimesAreHundredNanosecondsWithElapsedPerProcessor) {
    ProcStat stat;
    ParseProcStat(
        "cpu  100 0 100 300 100 0 0 0 40 0\ncpu0 50 0 50 150 50 0 0 0 20 0\n"
        "cpu1 50 0 50 150 50 0 0 0 20 0\n",
        stat);
    // At 100 ticks a second one tick is 100'000 units of 100 ns. The 40 guest ticks are already
    // part of the user time, so the sum is 600 and not 640.
    const SystemTimes times = ToSystemTimes(stat.total, stat.processors.size(), 100);
    EXPECT_EQ(times.processorCount, 2u);
    EXPECT_EQ(times.idleTime, 400u * 100'000);         // idle + iowait, guest not counted
    EXPECT_EQ(times.currentTime, 600u * 100'000 / 2);  // all ticks over two processors
}

}  // namespace
}  // namespace ostrel::test
