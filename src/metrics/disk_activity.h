#pragma once
#include <cstdint>

#include "metrics/metric_store.h"
#include "platform/system_info.h"

namespace ostrel {

// Every tick: collects the counter query, updates the processor counters and
// reads the three disk rates (0.0 for a reading that fails; a rate whose
// counter does not exist stays -1.0). Returns 0 when there is no query or the
// collection fails.
int SampleDiskActivity(MetricStore& store, SystemInfo& system, int32_t tick);

}  // namespace ostrel
