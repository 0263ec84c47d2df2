#pragma once
#include <cstdint>

#include "metrics/function_code.h"
#include "metrics/metric_store.h"

namespace ostrel {

// The samplers a sampling tick may run, one bit each. A tick runs only those
// whose values something on the screen shows: the loaded skin's elements and
// an open menu. The local time is read on every tick whatever is shown.
enum SamplerBit : uint32_t {
    kSamplerCpu = 1u << 0,         // the whole-system usage (cpuHistory)
    kSamplerMemory = 1u << 1,      // memory, page file and address space
    kSamplerInterfaces = 1u << 2,  // the interface slots
    kSamplerDrives = 1u << 3,      // the drive slots
    kSamplerBattery = 1u << 4,     // the power status and battery history
    kSamplerProcessors = 1u << 5,  // the processor counters (Cpu=0 and up)
    kSamplerDiskRates = 1u << 6,   // the three disk transfer rates
    // With kSamplerMemory: the process's address space too, which costs a
    // read of its own.
    kSamplerAddressSpace = 1u << 7,
};
using SamplerSet = uint32_t;

inline constexpr SamplerSet kNoSamplers = 0;
inline constexpr SamplerSet kAllSamplers = (1u << 8) - 1;
// The context menu lists the interfaces and drives that are present.
inline constexpr SamplerSet kMenuSamplers = kSamplerInterfaces | kSamplerDrives;

// The samplers behind one element's function; `selector` is its Cpu number
// for CpuUsage and CpuDisable (-1 the whole system, 0 and up a counter entry).
SamplerSet SamplersOfFunction(FunctionCode function, int selector);

// Gives the series of the samplers in `fresh` the state of a store that has
// never sampled them, keeping what is not sampled (the interfaces' and
// drives' selections and identities, the counters' handles). A value that
// starts to be shown begins its history then, rather than showing an old
// stretch from before it stopped and a rate over the whole pause.
void RestartSeries(MetricStore& store, SamplerSet fresh);

}  // namespace ostrel
