/*
 * Takes processor and disk counters from a path to a rate, with a folder standing in for the root
 * so that a test decides what the kernel files say. The order of calls is Open, Add, Collect,
 * Read, and a rate needs two collections with the files rewritten in between. Open and Add hand
 * out nonzero handles and give 0 for a refusal; Validate, Collect and Read give 1 or 0. The path
 * parser and the busy share are also tested alone, without files.
 */
#include "platform/linux/counter_query.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

// The pattern is a printf format that takes the processor number; snprintf would cut a path off
// after 99 characters.
std::string ProcessorPath(int processor) {
    char path[100];
    std::snprintf(path, sizeof path, ProcessorCounterPathPattern, processor);
    return path;
}

// Total and disk paths give processor -1, the same as an unknown path, so a caller has to look at
// the kind to tell them apart. A negative or empty processor number makes the whole path unknown
// instead of falling back to the total.
TEST(CounterQuery, KnowsTheSamplersPaths) {
    const struct {
        std::string path;
        CounterKind kind;
        int32_t processor;
    } cases[] = {{ProcessorTotalCounterPath, CounterKind::ProcessorTotal, -1},
                 {ProcessorPath(0), CounterKind::Processor, 0},
                 {ProcessorPath(11), CounterKind::Processor, 11},
                 {DiskBytesCounterPath, CounterKind::DiskBytes, -1},
                 {DiskReadCounterPath, CounterKind::DiskRead, -1},
                 {DiskWriteCounterPath, CounterKind::DiskWrite, -1},
                 {"\\Processor(-1)\\% Processor Time", CounterKind::None, -1},
                 {"\\Processor()\\% Processor Time", CounterKind::None, -1},
                 {"\\Memory\\Available Bytes", CounterKind::None, -1}};
    for (const auto& c : cases) {
        const CounterPath parsed = ParseCounterPath(c.path);
        EXPECT_EQ(parsed.kind, c.kind) << c.path;
        EXPECT_EQ(parsed.processor, c.processor) << c.path;
    }
}

// In the case where iowait runs backwards, busy time grows by 40 but the sum of all fields by only
// 35. The plain quotient would be 114 percent, and the answer must stop at 100. When no time
// passed between the readings there is nothing to divide by, so the call fails.
TEST(CounterQuery, BusyShareBetweenTwoReadings) {
    const struct {
        CpuJiffies earlier, later;
        bool ok;
        double percent;
    } cases[] = {
        {{100, 0, 50, 800, 50}, {160, 0, 90, 850, 100}, true, 50.0},  // 100 busy of 200
        {{0, 0, 0, 100, 0}, {0, 0, 0, 200, 0}, true, 0.0},
        {{0, 0, 0, 100, 0}, {50, 0, 0, 100, 0}, true, 100.0},
        {{0, 0, 0, 100, 50}, {40, 0, 0, 105, 40}, true, 100.0},  // iowait ran backwards
        {{5, 0, 0, 100, 0}, {5, 0, 0, 100, 0}, false, 0.0},
    };
    for (const auto& c : cases) {
        // Lies outside 0 to 100, so a call that reports success without writing the share cannot
        // match an expected value.
        double percent = -7.0;
        EXPECT_EQ(BusyPercent(c.earlier, c.later, percent), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(percent, c.percent);
        }
    }
}

TEST(CounterQuery, ValidatesOnlyProcessorsThatExist) {
    ProcStatReader stats(FixturePath("cpu-2"));
    CounterQuery query(FixturePath("cpu-2"), stats);
    const CounterQueryHandle handle = query.Open();
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(query.Validate(ProcessorPath(0)), 1);
    EXPECT_EQ(query.Validate(ProcessorPath(1)), 1);
    EXPECT_EQ(query.Validate(ProcessorPath(2)), 0);
    // The same fixture gives the disk totals reader no reading in the diskstats tests, so a valid
    // disk path does not promise that a collection will work.
    EXPECT_EQ(query.Validate(DiskBytesCounterPath), 1);
    EXPECT_EQ(query.Add(handle, ProcessorPath(2)), 0u);
    // A handle that Open never gave out is refused even though the path itself is valid.
    EXPECT_EQ(query.Add(handle + 1, ProcessorPath(0)), 0u);
}

TEST(CounterQuery, RatesCoverTheLastTwoCollections) {
    TempDir tree;
    tree.write("proc/stat", "cpu  100 0 0 300 0\ncpu0 100 0 0 300 0\n");
    tree.write("proc/diskstats", "8 0 sda 1 0 100 0 1 0 300 0 0 0 0\n");
    // Creates the sys/block folder that the next line puts the link in. The link's target does not
    // exist; its text, which leads outside devices/virtual, is what makes sda a physical disk.
    tree.write("sys/block/.keep", "");
    ASSERT_EQ(symlink("../devices/pci0000:00/block/sda", tree.file("sys/block/sda").c_str()), 0);
    ProcStatReader stats(tree.path());
    CounterQuery query(tree.path(), stats, 0.0);  // every collection reads afresh
    const CounterQueryHandle handle = query.Open();
    const CounterHandle total = query.Add(handle, ProcessorTotalCounterPath);
    const CounterHandle first = query.Add(handle, ProcessorPath(0));
    const CounterHandle bytes = query.Add(handle, DiskBytesCounterPath);
    const CounterHandle read = query.Add(handle, DiskReadCounterPath);
    const CounterHandle write = query.Add(handle, DiskWriteCounterPath);
    ASSERT_EQ(query.Collect(handle), 1);
    double value = 0;
    EXPECT_EQ(query.Read(total, value), 0);  // one collection is no rate yet
    // Busy time goes from 100 to 175 and idle time from 300 to 325, so 75 of the 100 new jiffies
    // are busy.
    tree.write("proc/stat", "cpu  175 0 0 325 0\ncpu0 175 0 0 325 0\n");
    tree.write("proc/diskstats", "8 0 sda 1 0 110 0 1 0 330 0 0 0 0\n");
    ASSERT_EQ(query.Collect(handle), 1);
    ASSERT_EQ(query.Read(total, value), 1);
    EXPECT_DOUBLE_EQ(value, 75.0);
    ASSERT_EQ(query.Read(first, value), 1);
    EXPECT_DOUBLE_EQ(value, 75.0);
    double readRate = 0, writeRate = 0, bytesRate = 0;
    ASSERT_EQ(query.Read(read, readRate), 1);
    ASSERT_EQ(query.Read(write, writeRate), 1);
    ASSERT_EQ(query.Read(bytes, bytesRate), 1);
    // No absolute rate is expected; the ratio and the sum hold whatever time passed between the
    // two collections.
    EXPECT_GT(readRate, 0.0);
    EXPECT_DOUBLE_EQ(writeRate, readRate * 3);  // 30 sectors written for 10 read
    EXPECT_DOUBLE_EQ(bytesRate, readRate + writeRate);
    query.Close(handle);
    // The counter had a value just before, so closing the query must take its counters with it.
    EXPECT_EQ(query.Read(total, value), 0);
    EXPECT_EQ(query.Collect(handle), 0);
}

TEST(CounterQuery, EachQueryReadsOnlyWhatItsCountersNeed) {
    // A machine without /proc/diskstats: the disks' query fails, the
    // processors' one never reads that file and collects.
    TempDir tree;
    tree.write("proc/stat", "cpu  100 0 0 300 0\ncpu0 100 0 0 300 0\n");
    ProcStatReader stats(tree.path());
    CounterQuery query(tree.path(), stats, 0.0);
    const CounterQueryHandle processors = query.Open();
    const CounterQueryHandle disks = query.Open();
    ASSERT_NE(processors, disks);
    const CounterHandle total = query.Add(processors, ProcessorTotalCounterPath);
    // Adding a disk counter works without the file; the failure shows up at Collect.
    const CounterHandle bytes = query.Add(disks, DiskBytesCounterPath);
    EXPECT_EQ(query.Collect(processors), 1);
    EXPECT_EQ(query.Collect(disks), 0);
    tree.write("proc/stat", "cpu  150 0 0 350 0\ncpu0 150 0 0 350 0\n");
    EXPECT_EQ(query.Collect(processors), 1);
    double value = 0;
    ASSERT_EQ(query.Read(total, value), 1);
    EXPECT_DOUBLE_EQ(value, 50.0);
    EXPECT_EQ(query.Read(bytes, value), 0);
    // Closing one query leaves the other; a new query takes the closed place
    // and the closed query's counters read nothing.
    query.Close(disks);
    EXPECT_EQ(query.Read(total, value), 1);
    // The old handle value becomes valid again here, so a caller that kept it would now reach the
    // new query.
    EXPECT_EQ(query.Open(), disks);
    EXPECT_EQ(query.Read(bytes, value), 0);
    // The query's place is reused but the counter numbers go on: this is the third counter added
    // and it gets 3. The stale handle in bytes therefore cannot reach the new counter.
    EXPECT_EQ(query.Add(disks, DiskReadCounterPath), 3u);
    EXPECT_EQ(query.Collect(processors), 1);
}

}  // namespace
}  // namespace ostrel::test
