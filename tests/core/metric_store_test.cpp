/*
 * Checks the rules that writers and readers of MetricStore share. InitMetricStore marks every
 * history as having no value without giving the double rings any memory, and HasValue tells
 * readers which entries count. The index functions step through a ring of 600 entries. The lookups
 * turn a displayed number into a slot, or into null when no slot qualifies.
 */
#include "metrics/metric_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "support/fresh_store.h"

namespace ostrel::test {
namespace {

// Compares bits, because the mark is not a number and so never compares equal, not even to itself.
// All 64 bits must be set.
bool AllNoValueBytes(const DoubleHistory& history) {
    for (double value : history) {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        if (bits != ~uint64_t{0}) return false;
    }
    return true;
}

bool AllMinusOne(const IntHistory& history) {
    for (int32_t value : history) {
        if (value != -1) return false;
    }
    return true;
}

TEST(MetricStore, StartsWithEveryHistoryMarkedAsNoValue) {
    auto store = std::make_unique<MetricStore>();
    // These values are written first so that the test fails if InitMetricStore relies on a newly
    // built store and does not reset old contents.
    store->cpuHistory[3] = 50;
    store->interfaces[4].upHistory[9] = 1.0;
    store->drives[2].usedPercent = 12.0;
    InitMetricStore(*store);
    EXPECT_TRUE(AllMinusOne(store->cpuHistory));
    EXPECT_TRUE(AllMinusOne(store->batteryHistory));
    EXPECT_TRUE(AllNoValueBytes(store->physicalUsedHistory));
    EXPECT_TRUE(AllNoValueBytes(store->pagefileUsedHistory));
    EXPECT_TRUE(AllNoValueBytes(store->virtualUsedHistory));
    for (const InterfaceSlot& slot : store->interfaces) {
        EXPECT_TRUE(AllNoValueBytes(slot.upHistory));
        EXPECT_TRUE(AllNoValueBytes(slot.downHistory));
    }
    for (const ProcessorCounter& counter : store->processorCounters) {
        EXPECT_TRUE(AllNoValueBytes(counter.history));
    }
    // Single values use -1.0 rather than the all-ones mark. HasValue rejects both.
    for (const DriveSlot& slot : store->drives) EXPECT_EQ(slot.usedPercent, -1.0);
    EXPECT_EQ(store->diskBytesPerSec, -1.0);
    EXPECT_EQ(store->localTime.year, 0);
}

// Rings for 257 processors, 20 interfaces and every extra slot: a fresh store
// keeps the memory of none of them, the one written before included.
TEST(MetricStore, StartsWithoutMemoryForAnyDoubleHistory) {
    auto store = std::make_unique<MetricStore>();
    // Writing an entry makes a ring take memory, so these three rings show that initialising gives
    // it back.
    store->interfaces[4].upHistory[9] = 1.0;
    store->processorCounters[200].history[0] = 5.0;
    store->extras.disks[3].readHistory[1] = 2.0;
    InitMetricStore(*store);
    int holding = 0;
    // Takes any ring type and adds up the HoldsEntries results, so a total of zero means that no
    // ring has memory.
    auto count = [&holding](const auto& ring) { holding += ring.HoldsEntries(); };
    count(store->physicalUsedHistory);
    count(store->pagefileUsedHistory);
    count(store->virtualUsedHistory);
    for (const InterfaceSlot& slot : store->interfaces) {
        count(slot.upHistory);
        count(slot.downHistory);
    }
    for (const ProcessorCounter& counter : store->processorCounters) count(counter.history);
    for (const SensorChoice& sensor : store->extras.sensors) count(sensor.history);
    for (const GpuSlot& gpu : store->extras.gpus) count(gpu.busyHistory);
    for (const DiskRateSlot& disk : store->extras.disks) {
        count(disk.readHistory);
        count(disk.writeHistory);
    }
    count(store->extras.wifiSignalHistory);
    EXPECT_EQ(holding, 0);
}

TEST(MetricStore, ReadersTreatNegativeAndNotANumberAsNoValue) {
    const struct {
        double value;
        bool has;
    } cases[] = {{NoValueMark, false}, {-1.0, false}, {-0.25, false}, {0.0, true}, {42.5, true}};
    for (const auto& c : cases) EXPECT_EQ(HasValue(c.value), c.has) << c.value;
    EXPECT_FALSE(HasValue(int32_t{-1}));
    EXPECT_TRUE(HasValue(int32_t{0}));
    // Both comparisons with the mark are false. A reader that only tests for a value below zero
    // would therefore take the mark for a reading, which is why readers go through HasValue.
    EXPECT_FALSE(NoValueMark < 0.0 || NoValueMark >= 0.0);
}

TEST(MetricStore, OlderIndexWrapsAroundTheRing) {
    const struct {
        // Going back past entry 0 continues at 599: 0 - 1 gives 599, and 3 - 599 = -596 gives 4.
        // Going back 600 is a full round and ends where it began.
        int32_t index, back, expected;
    } cases[] = {{5, 2, 3}, {0, 1, 599}, {1, 600, 1}, {3, 599, 4}};
    for (const auto& c : cases) EXPECT_EQ(OlderHistoryIndex(c.index, c.back), c.expected);
    EXPECT_EQ(NextHistoryIndex(599), 0);
}

TEST(MetricStore, ClearMaxSpeedsKeepsHistories) {
    auto store = FreshStore();
    // Slots 0 and 19 are the two ends of the interface array, so a loop that stops short is
    // noticed.
    store->interfaces[0].upMax = 10240.0;
    store->interfaces[19].downMax = 5120.0;
    store->interfaces[0].upHistory[1] = 700.0;
    ClearMaxSpeeds(*store);
    EXPECT_EQ(store->interfaces[0].upMax, 0.0);
    EXPECT_EQ(store->interfaces[19].downMax, 0.0);
    EXPECT_EQ(store->interfaces[0].upHistory[1], 700.0);
}

TEST(MetricStore, FindsInterfacesOnlyByDisplayedNumber) {
    auto store = FreshStore();
    store->interfaces[2].displayed = 1;
    store->interfaces[2].number = 1;
    store->interfaces[5].displayed = 1;
    store->interfaces[5].number = 2;
    store->interfaces[7].displayed = 0;  // a stale number does not count
    store->interfaces[7].number = 3;
    const struct {
        int32_t number;
        int slot;  // -1: none
    } cases[] = {{1, 2}, {2, 5}, {3, -1}, {0, -1}, {21, -1}};
    for (const auto& c : cases) {
        const InterfaceSlot* found = FindInterfaceByNumber(*store, c.number);
        // Pointers are compared, so the lookup must return the slot in the store itself and not an
        // equal copy.
        const InterfaceSlot* expected = c.slot < 0 ? nullptr : &store->interfaces[c.slot];
        EXPECT_EQ(found, expected) << c.number;
    }
}

TEST(MetricStore, FindsDrivesThatAreSelectedAndPresent) {
    auto store = FreshStore();
    // The arguments are slot, selected, present and number. Slots 3, 4 and 5 all carry number 2,
    // but only slot 5 is both selected and present, so the search must pass over the first two.
    auto set = [&](int slot, int selected, int present, int number) {
        store->drives[slot].selected = selected;
        store->drives[slot].present = present;
        store->drives[slot].number = number;
    };
    set(2, 1, 1, 1);
    set(3, 0, 1, 2);  // deselected
    set(4, 1, 0, 2);  // absent, stale number
    set(5, 1, 1, 2);
    const struct {
        int32_t number;
        int slot;
    } cases[] = {{1, 2}, {2, 5}, {3, -1}, {0, -1}};
    for (const auto& c : cases) {
        const DriveSlot* expected = c.slot < 0 ? nullptr : &store->drives[c.slot];
        EXPECT_EQ(FindDriveByNumber(*store, c.number), expected) << c.number;
    }
}

}  // namespace
}  // namespace ostrel::test
