#pragma once
#include <string_view>
#include <vector>

#include "platform/extra_system_info.h"
#include "platform/win32/dxgi_adapter_memory.h"
#include "platform/win32/pdh_counters.h"

namespace ostrel {

// The adapter an instance of the GPU counters belongs to: the
// "luid_0x…_0x…_phys_N" part of an engine instance
// ("pid_4_luid_0x00000000_0x0000D1E5_phys_0_eng_3_engtype_Copy") or of an
// adapter memory instance, which is that part alone; empty when there is none.
std::string_view GpuAdapterOf(std::string_view instance);

// Each adapter's load and dedicated memory in use, adapters in the order of
// their names: the load of an engine is the sum over the processes that use
// it, and the adapter's load that of its busiest engine (as the system's own
// task manager shows it), at most 100. The memory's size is the one of sizes
// with the adapter's LUID, if that is more than 0; temperature has no
// counter. What is not known is not a number.
void GpusFromInstances(const std::vector<PdhInstanceValue>& engines,
                       const std::vector<PdhInstanceValue>& dedicated,
                       const std::vector<AdapterMemorySize>& sizes, std::vector<GpuReading>& out);

// "\GPU Engine(*)\Utilization Percentage" and "\GPU Adapter Memory(*)\Dedicated
// Usage" through PDH, on systems whose display driver gives them (WDDM 2.0 and
// later); none elsewhere. Counters are added once, as their objects are there
// from boot or not at all. The memory's size comes from DXGI.
class PdhGpuCounters {
public:
    int Read(std::vector<GpuReading>& out);

private:
    bool Prepare();

    PdhCounters pdh_;
    bool tried_ = false;
    CounterQueryHandle query_ = 0;
    CounterHandle engines_ = 0;
    CounterHandle dedicated_ = 0;
    std::vector<PdhInstanceValue> engineValues_;
    std::vector<PdhInstanceValue> dedicatedValues_;
    DxgiAdapterMemory sizes_;
    std::vector<AdapterMemorySize> wanted_;
};

}  // namespace ostrel
