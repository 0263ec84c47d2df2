#pragma once
#include <cstdint>

#include "metrics/metric_store.h"
#include "platform/system_info.h"

namespace ostrel {

// The six memory figures: the 64-bit query, or its 32-bit fallback where the
// system lacks it. The available page file never exceeds its total. Returns 0
// when the 64-bit query exists but fails.
int ReadMemoryStatus(SystemInfo& system, MemoryStatus& out);

// Every tick: the six values and the three used percents at the shared
// memory index, which moves on every 4th tick.
void SampleMemory(MetricStore& store, SystemInfo& system, int32_t tick);

}  // namespace ostrel
