#include "metrics/disk_activity.h"

#include "metrics/performance_counters.h"

namespace ostrel {

namespace {

void ReadRate(SystemInfo& system, CounterHandle counter, double& rate) {
    if (counter == 0) return;
    double value = 0.0;
    rate = system.ReadCounterValue(counter, value) == 1 ? value : 0.0;
}

}  // namespace

int SampleDiskActivity(MetricStore& store, SystemInfo& system, int32_t tick) {
    if (store.pdhQuery == 0 || store.pdhLibrary != 1) return 0;
    if (system.CollectCounterData(store.pdhQuery) != 1) return 0;
    UpdateProcessorCounters(store, system, tick);
    ReadRate(system, store.diskBytesCounter, store.diskBytesPerSec);
    ReadRate(system, store.diskReadCounter, store.diskReadBytesPerSec);
    ReadRate(system, store.diskWriteCounter, store.diskWriteBytesPerSec);
    return 1;
}

}  // namespace ostrel
