#pragma once
#include <cstdint>

#include "metrics/metric_store.h"
#include "platform/system_info.h"

namespace ostrel {

// The six memory figures: the 64-bit query, or its 32-bit fallback where the
// system lacks it. The available page file never exceeds its total. Returns 0
// when the 64-bit query exists but fails. Without `addressSpace` the
// address-space pair may be 0.
int ReadMemoryStatus(SystemInfo& system, MemoryStatus& out, bool addressSpace = true);

// Every tick: the six values and the three used percents at the shared
// memory index, which moves on every 4th tick. Without `addressSpace` (no
// element shows it) the address-space values are neither read nor stored.
void SampleMemory(MetricStore& store, SystemInfo& system, int32_t tick, bool addressSpace = true);

}  // namespace ostrel
