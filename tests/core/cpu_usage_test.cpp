#include "metrics/cpu_usage.h"

#include <gtest/gtest.h>

#include "fakes/fake_system_info.h"
#include "support/fresh_store.h"

namespace ostrel::test {
namespace {

constexpr uint64_t Second = 10'000'000;  // in 100 ns units

// Feeds readings one tick apart (250 ms) in which idle grows by idlePerTick.
struct CpuFeed {
    FakeSystemInfo system;
    uint64_t now = 5000 * Second;
    uint64_t idle = 1000 * Second;

    CpuFeed(uint32_t processors) { system.systemTimes.processorCount = processors; }
    void Advance(uint64_t idlePerTick) {
        now += Second / 4;
        idle += idlePerTick;
        system.systemTimes.currentTime = now;
        system.systemTimes.idleTime = idle;
    }
};

TEST(CpuUsage, FirstFourReadingsAreZeroThenCoverTheFourTicksBefore) {
    const struct {
        uint32_t processors;
        uint64_t idlePerTick;
        int32_t expected;
    } cases[] = {
        {1, Second / 4, 0},             // fully idle
        {1, 0, 100},                    // fully busy
        {2, Second / 4, 50},            // one of two processors idle
        {4, Second / 4 * 3, 25},        // three of four idle
        {2, Second / 4 * 2 + 1000, 0},  // idle a shade above elapsed: -0.02 truncates to 0
        {2, Second / 4 * 2 + Second / 20, -10},  // well below zero reads as no value
    };
    for (const auto& c : cases) {
        CpuFeed feed(c.processors);
        CpuTimeRing ring;
        for (int k = 0; k < 4; ++k) {
            feed.Advance(c.idlePerTick);
            EXPECT_EQ(ReadCpuUsage(ring, feed.system), 0) << "reading " << k;
        }
        for (int k = 0; k < 3; ++k) {
            feed.Advance(c.idlePerTick);
            EXPECT_EQ(ReadCpuUsage(ring, feed.system), c.expected)
                << c.processors << " processors, reading " << 4 + k;
        }
    }
}

TEST(CpuUsage, FailedReadingGivesNoValueAndLeavesTheRing) {
    CpuFeed feed(1);
    CpuTimeRing ring;
    feed.Advance(0);
    ReadCpuUsage(ring, feed.system);
    const CpuTimeRing before = ring;
    feed.system.systemTimesResult = 0;
    EXPECT_EQ(ReadCpuUsage(ring, feed.system), -1);
    feed.system.systemTimesResult = 1;
    feed.system.systemTimes.processorCount = 0;
    EXPECT_EQ(ReadCpuUsage(ring, feed.system), -1);
    EXPECT_EQ(ring.position, before.position);
    EXPECT_EQ(ring.idle, before.idle);
}

TEST(CpuUsage, ReadingThatCoversNoTimeGivesNoValue) {
    CpuFeed feed(1);
    CpuTimeRing ring;
    for (int k = 0; k < 4; ++k) {
        feed.Advance(Second / 8);
        ReadCpuUsage(ring, feed.system);
    }
    // The same moment as four readings ago: nothing to divide by.
    feed.system.systemTimes.currentTime = ring.time[ring.position];
    EXPECT_EQ(ReadCpuUsage(ring, feed.system), -1);
}

TEST(CpuUsage, FirstTickStoresAtEntryOneAndIndexMovesEveryFourthTick) {
    auto store = FreshStore();
    CpuFeed feed(1);
    for (int32_t tick = 0; tick < 9; ++tick) {
        feed.Advance(Second / 8);
        SampleCpu(*store, feed.system, tick);
        EXPECT_EQ(store->cpuHistoryIndex, 1 + tick / 4) << tick;
    }
    EXPECT_EQ(store->cpuHistory[0], -1);
    EXPECT_EQ(store->cpuHistory[1], 0);   // ticks 0..3: no earlier reading yet
    EXPECT_EQ(store->cpuHistory[2], 50);  // tick 7 overwrote ticks 4..6
    EXPECT_EQ(store->cpuHistory[3], 50);
    EXPECT_EQ(store->cpuHistory[4], -1);
}

}  // namespace
}  // namespace ostrel::test
