#pragma once
#include <cstdint>

#include "metrics/metric_store.h"
#include "platform/system_info.h"

namespace ostrel {

// Whole-system usage in whole percents from the idle time over the four
// readings before this one; 0 for the first four readings, -1 when the
// reading fails or covers no time. Moves the ring on after a good reading.
int32_t ReadCpuUsage(CpuTimeRing& ring, SystemInfo& system);

// Every tick: stores the usage at cpuHistory[cpuHistoryIndex]; the index
// moves on every 4th tick.
void SampleCpu(MetricStore& store, SystemInfo& system, int32_t tick);

}  // namespace ostrel
