#pragma once
#include <cstdint>
#include <vector>

#include "metrics/extra_metrics.h"

namespace ostrel {

// Ranks the processes of a new reading: by processor share over the time since
// the previous reading (a process seen for the first time, or whose id now
// belongs to another process, counts from this reading on) and by resident
// memory. now is in 100 ns units; processors and physicalTotal give the shares.
// The reading is sorted by pid in place.
void TakeProcessReadings(ExtraMetrics& extras, std::vector<ProcessReading>& readings,
                         uint64_t now, uint32_t processors, double physicalTotal);

}  // namespace ostrel
