#pragma once
#include <cstdint>

#include "metrics/metric_store.h"
#include "platform/extra_system_info.h"
#include "platform/system_info.h"

namespace ostrel {

// Every 4th tick, the groups of readings the active skin shows (extras.needs),
// each history moving on with it; nothing at all for a skin that shows none of
// them, or without the service (a platform that gives none).
void SampleExtras(MetricStore& store, ExtraSystemInfo* extra, SystemInfo& system, int32_t tick);

}  // namespace ostrel
