/*
 * Sets up performance counters on a fake system, samples them and checks the handles, rates and
 * histories kept in the metric store. InitPerformanceCounters must come first: it opens one query
 * for the processors and one for the disks and stores a handle for each accepted counter, with 0
 * for none. SampleDiskActivity then collects the queries and reads the disk rates and processor
 * histories, until ClosePerformanceCounters ends both. A disk rate of -1.0 means that no value is
 * available.
 */
#include "metrics/performance_counters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "fakes/fake_system_info.h"
#include "metrics/disk_activity.h"
#include "support/fresh_store.h"

namespace ostrel::test {
namespace {

// Takes the processor's own number, counted from 0. Its counter sits one entry higher in the
// store, because entry 0 holds the total.
std::string ProcessorPath(int processor) {
    char path[100];
    std::snprintf(path, sizeof path, ProcessorCounterPathPattern, processor);
    return path;
}

int EntriesWithCounters(const MetricStore& store) {
    int count = 0;
    for (const ProcessorCounter& entry : store.processorCounters) count += entry.counter != 0;
    return count;
}

TEST(PerformanceCounters, OneCounterPerProcessorUpToTheFirstInvalidPath) {
    // The list is full at 257 entries, the total and 256 processors, so 300 processors give the
    // same count as 256.
    const struct {
        int processors;
        int expectedEntries;  // entry 0 included
    } cases[] = {{1, 2}, {2, 3}, {12, 13}, {16, 17}, {64, 65}, {256, 257}, {300, 257}};
    for (const auto& c : cases) {
        auto store = FreshStore();
        FakeSystemInfo system;
        system.AcceptProcessors(c.processors);
        EXPECT_EQ(InitPerformanceCounters(*store, system), 1);
        EXPECT_EQ(EntriesWithCounters(*store), c.expectedEntries) << c.processors;
        EXPECT_EQ(system.PathOf(store->processorCounters[0].counter), ProcessorTotalCounterPath);
        for (int k = 1; k < c.expectedEntries; ++k) {
            EXPECT_EQ(system.PathOf(store->processorCounters[k].counter), ProcessorPath(k - 1));
        }
        EXPECT_EQ(system.PathOf(store->diskReadCounter), DiskReadCounterPath);
        EXPECT_EQ(store->diskBytesPerSec, -1.0);
    }
}

TEST(PerformanceCounters, RefusedCounterStaysEmptyAndTheListGoesOn) {
    auto store = FreshStore();
    FakeSystemInfo system;
    system.AcceptProcessors(3);
    // A refused path is still a valid one, so it leaves a gap at entry 2 and the list goes on to
    // entry 3; an invalid path would end it.
    system.refusedPaths = {ProcessorPath(1), DiskWriteCounterPath};
    InitPerformanceCounters(*store, system);
    EXPECT_NE(store->processorCounters[1].counter, 0u);
    EXPECT_EQ(store->processorCounters[2].counter, 0u);
    EXPECT_NE(store->processorCounters[3].counter, 0u);
    EXPECT_EQ(store->diskWriteCounter, 0u);
    EXPECT_NE(store->diskBytesCounter, 0u);
}

TEST(PerformanceCounters, WithoutServiceOrQueryNothingIsCounted) {
    // A missing counter library still counts as a successful start and returns 1, while a query
    // that cannot be opened returns 0. The store ends up without counters either way.
    const struct {
        int libraryResult;
        CounterQueryHandle query;
        int expectedResult;
    } cases[] = {{0, 7, 1}, {1, 0, 0}};
    for (const auto& c : cases) {
        auto store = FreshStore();
        FakeSystemInfo system;
        system.AcceptProcessors(4);
        system.counterLibraryResult = c.libraryResult;
        system.queryToOpen = c.query;
        EXPECT_EQ(InitPerformanceCounters(*store, system), c.expectedResult);
        EXPECT_EQ(EntriesWithCounters(*store), 0);
        EXPECT_EQ(store->diskBytesCounter, 0u);
        EXPECT_EQ(store->diskWriteBytesPerSec, -1.0);
        EXPECT_EQ(SampleDiskActivity(*store, system, 0), 0);
        // The sample must stop before collecting, since there is no open query to collect.
        EXPECT_EQ(system.collections, 0);
        EXPECT_FALSE(HasValue(store->processorCounters[0].history[1]));
    }
}

TEST(PerformanceCounters, OnlyTheCountedProcessorsTakeHistoryMemory) {
    auto store = FreshStore();
    FakeSystemInfo system;
    system.AcceptProcessors(4);
    InitPerformanceCounters(*store, system);
    system.counterValues[ProcessorTotalCounterPath] = 8.0;
    system.counterValues[ProcessorPath(2)] = 3.0;
    // Twelve ticks move through history entries 1 to 3, so a counter that reads values has had
    // several chances to take memory.
    for (int32_t tick = 0; tick < 12; ++tick) UpdateProcessorCounters(*store, system, tick);
    for (int k = 0; k < ProcessorCounterCount; ++k) {
        // Entry 0 and processor 2 (entry 3) read values; the other three
        // processors have counters that read nothing, the rest have none.
        EXPECT_EQ(store->processorCounters[k].history.HoldsEntries(), k == 0 || k == 3) << k;
    }
}

TEST(PerformanceCounters, HistoryHoldsTheMeanOfTheLastFourReadings) {
    auto store = FreshStore();
    FakeSystemInfo system;
    system.AcceptProcessors(1);
    InitPerformanceCounters(*store, system);
    system.counterValues[ProcessorTotalCounterPath] = 8.0;
    // The sum is divided by four from the start, with readings not yet made counting as 0: 8 / 4 =
    // 2, then 16 / 4 = 4, up to 8 once four are in.
    const double expected[] = {2.0, 4.0, 6.0, 8.0, 8.0};
    for (int32_t tick = 0; tick < 5; ++tick) {
        UpdateProcessorCounters(*store, system, tick);
        const ProcessorCounter& total = store->processorCounters[0];
        // Ticks 0 to 3 rewrite entry 1 with the newer mean, and tick 4 begins entry 2.
        EXPECT_EQ(total.historyIndex, 1 + tick / 4);
        EXPECT_EQ(total.history[total.historyIndex], expected[tick]) << tick;
    }
    // Processor 0 never read: its index still moves, its entries stay empty.
    const ProcessorCounter& first = store->processorCounters[1];
    EXPECT_EQ(first.historyIndex, 2);
    EXPECT_FALSE(HasValue(first.history[1]));
    EXPECT_EQ(first.ringPos, 0);
}

TEST(PerformanceCounters, CloseEndsQueryAndService) {
    auto store = FreshStore();
    FakeSystemInfo system;
    system.AcceptProcessors(1);
    InitPerformanceCounters(*store, system);
    ClosePerformanceCounters(*store, system);
    EXPECT_EQ(system.queriesClosed, 2);  // the processors' query and the disks'
    EXPECT_EQ(store->diskQuery, 0u);
    EXPECT_EQ(system.libraryUnloads, 1);
    EXPECT_EQ(store->pdhQuery, 0u);
    // The handles are 0 after closing, so a late sample finds no query and returns 0.
    EXPECT_EQ(SampleDiskActivity(*store, system, 0), 0);
}

TEST(DiskActivity, RatesFollowTheCountersAfterEachCollection) {
    auto store = FreshStore();
    FakeSystemInfo system;
    system.AcceptProcessors(1);
    system.refusedPaths = {DiskWriteCounterPath};
    InitPerformanceCounters(*store, system);
    system.counterValues[DiskBytesCounterPath] = 4096.0;  // the read rate fails to read
    system.counterValues[ProcessorTotalCounterPath] = 40.0;
    EXPECT_EQ(SampleDiskActivity(*store, system, 0), 1);
    EXPECT_EQ(store->diskBytesPerSec, 4096.0);
    // A counter that exists but yields no reading gives 0.0, unlike one that was never made, whose
    // rate stays at -1.0.
    EXPECT_EQ(store->diskReadBytesPerSec, 0.0);
    EXPECT_EQ(store->diskWriteBytesPerSec, -1.0);  // no counter: stays "not available"
    EXPECT_EQ(store->processorCounters[0].history[1], 10.0);

    // When the collection fails nothing is read: the rate keeps 4096 although the counter now says
    // 1, and the processor ring does not move on.
    system.collectResult = 0;
    system.counterValues[DiskBytesCounterPath] = 1.0;
    EXPECT_EQ(SampleDiskActivity(*store, system, 1), 0);
    EXPECT_EQ(store->diskBytesPerSec, 4096.0);
    EXPECT_EQ(store->processorCounters[0].ringPos, 1);
}

TEST(DiskActivity, CollectsOnlyTheQueriesOfTheAskedParts) {
    const struct {
        SamplerSet parts;
        int processorCollections, diskCollections;
    } cases[] = {{kSamplerProcessors, 1, 0},
                 {kSamplerDiskRates, 0, 1},
                 {kSamplerProcessors | kSamplerDiskRates, 1, 1}};
    for (const auto& c : cases) {
        auto store = FreshStore();
        FakeSystemInfo system;
        system.AcceptProcessors(1);
        InitPerformanceCounters(*store, system);
        // The two parts need queries of their own, or collecting for one would also collect for
        // the other and the counts below could not differ.
        ASSERT_NE(store->pdhQuery, store->diskQuery);
        system.counterValues[DiskBytesCounterPath] = 512.0;
        system.counterValues[ProcessorTotalCounterPath] = 40.0;
        EXPECT_EQ(SampleDiskActivity(*store, system, 0, c.parts), 1);
        EXPECT_EQ(system.collectionsOf[store->pdhQuery], c.processorCollections) << c.parts;
        EXPECT_EQ(system.collectionsOf[store->diskQuery], c.diskCollections) << c.parts;
        // A part that was not asked for keeps its starting state: -1.0 for the disk rate, and no
        // value in the processor history.
        EXPECT_EQ(store->diskBytesPerSec, c.diskCollections ? 512.0 : -1.0);
        EXPECT_EQ(HasValue(store->processorCounters[0].history[1]), c.processorCollections == 1);
    }
}

}  // namespace
}  // namespace ostrel::test
