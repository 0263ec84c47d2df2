#pragma once
#include <cstdint>

#include "metrics/metric_store.h"
#include "metrics/sampler_set.h"
#include "platform/system_info.h"

namespace ostrel {

// Every tick: collects the processor query and updates the processor
// counters, and collects the disk query and reads the three disk rates (0.0
// for a reading that fails; a rate whose counter does not exist stays -1.0).
// `parts` (kSamplerProcessors, kSamplerDiskRates) says which of the two run.
// Returns 0 when there is no query or a collection fails.
int SampleDiskActivity(MetricStore& store, SystemInfo& system, int32_t tick,
                       SamplerSet parts = kSamplerProcessors | kSamplerDiskRates);

}  // namespace ostrel
