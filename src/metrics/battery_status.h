#pragma once
#include <cstdint>

#include "metrics/metric_store.h"
#include "platform/system_info.h"

namespace ostrel {

// Every 4th tick: the power status and the battery percent (-1 when there is
// none or the reading fails) at the battery index, which moves on every 240th
// tick, so that one entry covers a minute and the ring ten hours.
void SampleBattery(MetricStore& store, SystemInfo& system, int32_t tick);

}  // namespace ostrel
