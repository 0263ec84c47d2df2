#pragma once
#include <cstdint>

#include "metrics/metric_store.h"
#include "platform/system_info.h"

namespace ostrel {

// Processors that get a counter of their own (entries 1..256).
constexpr int MaxCounterProcessors = ProcessorCounterCount - 1;

// Opens the processor query with the all-processor counter and one counter
// per processor up to the first path that does not validate, and the disk
// query with the three disk counters. Returns 1 when set up (also without a counter service), 0 when the
// service is there but its query cannot be opened.
int InitPerformanceCounters(MetricStore& store, SystemInfo& system);

// After a successful collection: each processor counter's reading enters its
// four-entry ring and the ring's mean is stored; the index moves on every 4th
// tick.
void UpdateProcessorCounters(MetricStore& store, SystemInfo& system, int32_t tick);

void ClosePerformanceCounters(MetricStore& store, SystemInfo& system);

}  // namespace ostrel
