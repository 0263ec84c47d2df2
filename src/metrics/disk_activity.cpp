/*
 * Refreshes the processor counters and the disk rates from two separate queries, so a failed
 * collection of one does not keep the other from running; either failure turns the result to 0.
 */
#include "metrics/disk_activity.h"

#include "metrics/performance_counters.h"

namespace ostrel {

namespace {

void ReadRate(SystemInfo& system, CounterHandle counter, double& rate) {
    // A zero handle leaves the rate as it was, which keeps a missing counter apart from a failed
    // reading, stored as 0.0.
    if (counter == 0) return;
    double value = 0.0;
    rate = system.ReadCounterValue(counter, value) == 1 ? value : 0.0;
}

}  // namespace

int SampleDiskActivity(MetricStore& store, SystemInfo& system, int32_t tick, SamplerSet parts) {
    if (store.pdhQuery == 0 || store.pdhLibrary != 1) return 0;
    int result = 1;
    if (parts & kSamplerProcessors) {
        if (system.CollectCounterData(store.pdhQuery) == 1) {
            UpdateProcessorCounters(store, system, tick);
        } else {
            result = 0;
        }
    }
    if (parts & kSamplerDiskRates) {
        if (store.diskQuery != 0 && system.CollectCounterData(store.diskQuery) == 1) {
            ReadRate(system, store.diskBytesCounter, store.diskBytesPerSec);
            ReadRate(system, store.diskReadCounter, store.diskReadBytesPerSec);
            ReadRate(system, store.diskWriteCounter, store.diskWriteBytesPerSec);
        } else {
            // The three rates keep their last values here.
            result = 0;
        }
    }
    return result;
}

}  // namespace ostrel
