// A machine with more processors than the first twelve: each gets its own
// counter, checked against the arithmetic of its two /proc/stat lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "platform/linux/counter_query.h"
#include "platform/linux/proc_stat.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

// Busy share of one "cpuN" line pair the way the proc documentation reads
// the fields: user nice system idle iowait irq softirq steal; idle and
// iowait are the free time.
double BusyPercentOf(const std::string& text, const std::string& laterText, int processor) {
    auto fields = [processor](const std::string& file) {
        std::istringstream lines(file);
        const std::string name = "cpu" + std::to_string(processor);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string first;
            words >> first;
            if (first != name) continue;
            std::vector<double> values(8);
            for (double& v : values) words >> v;
            return values;
        }
        return std::vector<double>{};
    };
    const std::vector<double> a = fields(text), b = fields(laterText);
    const double total = std::accumulate(b.begin(), b.end(), 0.0) -
                         std::accumulate(a.begin(), a.end(), 0.0);
    const double free = (b[3] + b[4]) - (a[3] + a[4]);
    return 100.0 * (total - free) / total;
}

std::string Path(int processor) {
    char path[100];
    std::snprintf(path, sizeof path, ProcessorCounterPathPattern, processor);
    return path;
}

TEST(ManyProcessors, SixtyFourProcessorsEachGetTheirOwnCounter) {
    const std::string before = ReadWholeFile(FixturePath("cpu-64/proc/stat"));
    const std::string after = ReadWholeFile(FixturePath("cpu-64/proc/stat.later"));
    TempDir tree;
    tree.write("proc/stat", before);
    ProcStatReader stats(tree.path());
    CounterQuery counters(tree.path(), stats, 0.0);  // no reading shared between collections
    const CounterQueryHandle query = counters.Open();
    EXPECT_EQ(counters.Validate(Path(63)), 1);
    EXPECT_EQ(counters.Validate(Path(64)), 0);
    std::vector<CounterHandle> handles;
    for (int k = 0; k < 64; ++k) handles.push_back(counters.Add(query, Path(k)));
    const CounterHandle total = counters.Add(query, ProcessorTotalCounterPath);
    ASSERT_EQ(counters.Collect(query), 1);
    tree.write("proc/stat", after);
    ASSERT_EQ(counters.Collect(query), 1);
    for (int k = 0; k < 64; ++k) {
        double value = -1;
        ASSERT_EQ(counters.Read(handles[k], value), 1) << k;
        EXPECT_NEAR(value, BusyPercentOf(before, after, k), 1e-9) << "processor " << k;
        EXPECT_NEAR(value, (7 * k) % 101, 1e-9) << "processor " << k;  // as the fixture was made
    }
    double all = -1;
    ASSERT_EQ(counters.Read(total, all), 1);
    double mean = 0;
    for (int k = 0; k < 64; ++k) mean += (7 * k) % 101 / 64.0;
    EXPECT_NEAR(all, mean, 1e-9);  // every processor ran the same 100 ticks
}

}  // namespace
}  // namespace ostrel::test
