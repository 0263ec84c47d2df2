/*
 * Sets up, reads and closes the system counters for processors and disks. InitPerformanceCounters
 * loads the library, opens one query for the processors and one for the disks, and adds the
 * counters to them. UpdateProcessorCounters then runs per tick and smooths each processor's
 * readings, and ClosePerformanceCounters undoes the set-up. A handle of 0 stands for "not there"
 * throughout, and later steps skip it.
 */
#include "metrics/performance_counters.h"

#include <cstdio>

#include "metrics/sampling_cadence.h"

namespace ostrel {

namespace {

CounterHandle AddCounterIfLoaded(MetricStore& store, SystemInfo& system, CounterQueryHandle query,
                                 const char* path) {
    // Returning 0 lets the set-up run on without the library or a query; UpdateProcessorCounters
    // passes over such entries.
    if (store.pdhLibrary != 1 || query == 0) return 0;
    return system.AddCounter(query, path);
}

void ResetDiskCounters(MetricStore& store) {
    store.diskBytesPerSec = store.diskReadBytesPerSec = store.diskWriteBytesPerSec = -1.0;
    store.diskBytesCounter = store.diskReadCounter = store.diskWriteCounter = 0;
}

// Entry 0 is the total, and entry k is processor k - 1, so entry 1 reads processor 0.
// MaxCounterProcessors must stay below ProcessorCounterCount, as k indexes the array. Entries
// after the break keep the handle 0 they were cleared to.
void AddProcessorCounters(MetricStore& store, SystemInfo& system) {
    store.processorCounters[0].counter =
        AddCounterIfLoaded(store, system, store.pdhQuery, ProcessorTotalCounterPath);
    for (int k = 1; k <= MaxCounterProcessors; ++k) {
        char path[100];
        std::snprintf(path, sizeof path, ProcessorCounterPathPattern, k - 1);
        // A processor that does not exist ends the list: the system numbers
        // its processors without gaps.
        if (store.pdhLibrary != 1 || system.ValidateCounterPath(path) != 1) break;
        store.processorCounters[k].counter =
            AddCounterIfLoaded(store, system, store.pdhQuery, path);
    }
}

}  // namespace

// Returns 0 only when the library is loaded but the processor query cannot be opened. The library
// then stays loaded, so ClosePerformanceCounters is still needed. A missing library returns 1,
// with every counter handle at 0.
int InitPerformanceCounters(MetricStore& store, SystemInfo& system) {
    store.pdhLibrary = system.LoadCounterLibrary() == 1 ? 1 : 0;
    store.pdhQuery = store.diskQuery = 0;
    for (ProcessorCounter& counter : store.processorCounters) ClearProcessorCounter(counter);
    if (store.pdhLibrary == 1) {
        store.pdhQuery = system.OpenCounterQuery();
        if (store.pdhQuery == 0) {
            ResetDiskCounters(store);
            return 0;
        }
        // Without a second query the disk rates stay "not available".
        store.diskQuery = system.OpenCounterQuery();
    }
    AddProcessorCounters(store, system);
    ResetDiskCounters(store);
    const CounterQueryHandle disks = store.diskQuery;
    store.diskBytesCounter = AddCounterIfLoaded(store, system, disks, DiskBytesCounterPath);
    store.diskReadCounter = AddCounterIfLoaded(store, system, disks, DiskReadCounterPath);
    store.diskWriteCounter = AddCounterIfLoaded(store, system, disks, DiskWriteCounterPath);
    return 1;
}

void UpdateProcessorCounters(MetricStore& store, SystemInfo& system, int32_t tick) {
    for (ProcessorCounter& entry : store.processorCounters) {
        if (entry.counter == 0) continue;
        if (IsEveryFourthTick(tick)) entry.historyIndex = NextHistoryIndex(entry.historyIndex);
        double reading = 0.0;
        // A failed reading leaves ring and position alone, so the next good one is averaged with
        // the last good ones.
        if (system.ReadCounterValue(entry.counter, reading) != 1) continue;
        entry.ring[entry.ringPos] = reading;
        entry.ringPos = (entry.ringPos + 1) % 4;
        // Readings of 20, 40, 60 and 80 give 50. Their order in the ring does not matter to the
        // mean.
        entry.history[entry.historyIndex] =
            (entry.ring[0] + entry.ring[1] + entry.ring[2] + entry.ring[3]) * 0.25;
    }
}

// The queries are closed while the library is still loaded, since closing them goes through it. A
// second call does nothing, as the handles and the flag are 0 by then. The processor entries keep
// their handles, so UpdateProcessorCounters must wait for the next InitPerformanceCounters.
void ClosePerformanceCounters(MetricStore& store, SystemInfo& system) {
    if (store.pdhLibrary == 1) {
        if (store.pdhQuery != 0) system.CloseCounterQuery(store.pdhQuery);
        if (store.diskQuery != 0) system.CloseCounterQuery(store.diskQuery);
    }
    store.pdhQuery = store.diskQuery = 0;
    if (store.pdhLibrary == 1) {
        system.UnloadCounterLibrary();
        store.pdhLibrary = 0;
    }
}

}  // namespace ostrel
