#pragma once
#include <cstdint>

#include "metrics/metric_store.h"
#include "metrics/network_interfaces.h"
#include "metrics/sampler_set.h"
#include "platform/extra_system_info.h"
#include "platform/system_info.h"

namespace ostrel {

// What one round of sampling reads and writes, and which samplers run.
struct SamplingContext {
    MetricStore& store;
    InterfaceTables& tables;
    SystemInfo& system;
    SamplerSet samplers = kAllSamplers;
    ExtraSystemInfo* extra = nullptr;  // none: today's readings show no value
};

// The samplers of `sampling.samplers` in their fixed order (CPU, memory,
// interfaces, drives, battery, disk activity) with the tick number in
// progress; the others leave their part of the store as it is. Then today's
// readings that the store's extras.needs asks for.
void RunSamplers(SamplingContext sampling, int32_t tick, int32_t shownInterfaceCount);

}  // namespace ostrel
