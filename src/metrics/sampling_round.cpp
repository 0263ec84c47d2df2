/*
 * Runs one sampling tick: each sampler whose bit is set gets the shared store, the system access
 * and the tick number, and the extra readings follow on every call.
 */
#include "metrics/sampling_round.h"

#include "metrics/battery_status.h"
#include "metrics/cpu_usage.h"
#include "metrics/disk_activity.h"
#include "metrics/drive_space.h"
#include "metrics/extra_sampling.h"
#include "metrics/memory_usage.h"

namespace ostrel {

void RunSamplers(SamplingContext sampling, int32_t tick, int32_t shownInterfaceCount) {
    MetricStore& store = sampling.store;
    SystemInfo& system = sampling.system;
    const SamplerSet set = sampling.samplers;
    if (set & kSamplerCpu) SampleCpu(store, system, tick);
    if (set & kSamplerMemory) {
        SampleMemory(store, system, tick, (set & kSamplerAddressSpace) != 0);
    }
    if (set & kSamplerInterfaces) {
        SampleInterfaces(store, sampling.tables, system, tick, shownInterfaceCount);
    }
    if (set & kSamplerDrives) SampleDrives(store, system, tick);
    if (set & kSamplerBattery) SampleBattery(store, system, tick);
    // Processor counters and disk rates share one collection, so either bit starts it, and the
    // masked set tells it which of the two are wanted.
    const SamplerSet counters = set & (kSamplerProcessors | kSamplerDiskRates);
    if (counters != 0) SampleDiskActivity(store, system, tick, counters);
    SampleExtras(store, sampling.extra, system, tick);
}

}  // namespace ostrel
