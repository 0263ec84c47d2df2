/*
 * Builds one reading per graphics adapter from per-process engine loads, per-adapter memory use
 * and the memory sizes DXGI reports. Read collects the PDH query, fills the two value lists,
 * gathers the LUIDs found in their instance names to ask for sizes, and hands everything to
 * GpusFromInstances. The adapter part of an instance name, cut out by GpuAdapterOf, is the key
 * that joins engine and memory instances. Either counter alone is enough for a result, and figures
 * without a source stay NaN.
 */
#include "platform/win32/pdh_gpu_counters.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace ostrel {
namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The engine an engine instance names within its adapter ("eng_3").
std::string_view EngineOf(std::string_view instance) {
    const std::size_t at = instance.find("_eng_");
    if (at == std::string_view::npos) return {};
    // Skipping the underscore makes "..._phys_0_eng_3_engtype_Copy" give "eng_3". Without
    // "_engtype_" the find returns npos and substr keeps the whole rest.
    const std::string_view rest = instance.substr(at + 1);
    return rest.substr(0, rest.find("_engtype_"));
}

struct EngineLoad {
    std::string adapter;
    std::string engine;
    double percent = 0.0;
};

}  // namespace

std::string_view GpuAdapterOf(std::string_view instance) {
    const std::size_t start = instance.find("luid_");
    if (start == std::string_view::npos) return {};
    const std::size_t phys = instance.find("_phys_", start);
    if (phys == std::string_view::npos) return {};
    // 6 is the length of "_phys_". The digits after it are taken in full, so phys_1 and phys_10
    // stay different adapters, and a name without a digit there is refused below.
    std::size_t end = phys + 6;
    while (end < instance.size() && instance[end] >= '0' && instance[end] <= '9') ++end;
    if (end == phys + 6) return {};
    return instance.substr(start, end - start);
}

void GpusFromInstances(const std::vector<PdhInstanceValue>& engines,
                       const std::vector<PdhInstanceValue>& dedicated,
                       const std::vector<AdapterMemorySize>& sizes, std::vector<GpuReading>& out) {
    out.clear();
    std::vector<EngineLoad> loads;
    std::vector<std::string> adapters;
    for (const PdhInstanceValue& e : engines) {
        const std::string_view adapter = GpuAdapterOf(e.name);
        const std::string_view engine = EngineOf(e.name);
        // Written as a negated >= so that a NaN value is skipped too; a test for value < 0.0 would
        // let it through and spoil the engine's sum.
        if (adapter.empty() || engine.empty() || !(e.value >= 0.0)) continue;
        // Each process has its own instance for an engine, so the loads are summed by adapter and
        // engine: 30 and 25 percent on the same eng_3 become 55.
        const auto found = std::find_if(loads.begin(), loads.end(), [&](const EngineLoad& l) {
            return l.adapter == adapter && l.engine == engine;
        });
        if (found != loads.end()) {
            found->percent += e.value;
        } else {
            loads.push_back({std::string(adapter), std::string(engine), e.value});
        }
        if (std::find(adapters.begin(), adapters.end(), adapter) == adapters.end()) {
            adapters.emplace_back(adapter);
        }
    }
    // An adapter that has only a memory instance still gets a reading, with its load left NaN.
    // This is what happens while the engines have no rate yet.
    for (const PdhInstanceValue& m : dedicated) {
        const std::string_view adapter = GpuAdapterOf(m.name);
        if (!adapter.empty() && std::find(adapters.begin(), adapters.end(), adapter) == adapters.end()) {
            adapters.emplace_back(adapter);
        }
    }
    std::sort(adapters.begin(), adapters.end());
    for (const std::string& adapter : adapters) {
        GpuReading gpu{kNoValue, kNoValue, kNoValue, kNoValue};
        for (const EngineLoad& l : loads) {
            if (l.adapter != adapter) continue;
            // The cap is applied to the engine's finished sum, not to its parts. Engines at 55 and
            // 120 percent give the adapter 100.
            const double busy = std::min(l.percent, 100.0);
            // The first engine has to replace the NaN outright, because std::max with NaN as its
            // first argument would return NaN and the load would stay unknown.
            gpu.busyPercent = std::isnan(gpu.busyPercent) ? busy : std::max(gpu.busyPercent, busy);
        }
        for (const PdhInstanceValue& m : dedicated) {
            // A negative raw value is not taken as a size and leaves memoryUsed as it was.
            if (GpuAdapterOf(m.name) == adapter && m.raw >= 0) {
                gpu.memoryUsed = static_cast<double>(m.raw);
            }
        }
        uint32_t high = 0;
        uint32_t low = 0;
        if (ParseAdapterLuid(adapter, high, low)) {
            for (const AdapterMemorySize& size : sizes) {
                if (size.luidHigh == high && size.luidLow == low && size.bytes > 0.0) {
                    gpu.memoryTotal = size.bytes;
                }
            }
        }
        out.push_back(gpu);
    }
}

bool PdhGpuCounters::Prepare() {
    // One working counter is enough, so both handles are tested. After a failed first attempt both
    // are 0 and the set-up is not repeated.
    if (tried_) return engines_ != 0 || dedicated_ != 0;
    tried_ = true;
    query_ = pdh_.Open();
    engines_ = pdh_.Add(query_, "\\GPU Engine(*)\\Utilization Percentage");
    dedicated_ = pdh_.Add(query_, "\\GPU Adapter Memory(*)\\Dedicated Usage");
    if (engines_ == 0 && dedicated_ == 0) {
        pdh_.Close(query_);
        query_ = 0;
        return false;
    }
    return true;
}

int PdhGpuCounters::Read(std::vector<GpuReading>& out) {
    out.clear();
    if (!Prepare() || pdh_.Collect(query_) != 1) return 0;
    // The first collection gives the engines no rate yet: they are then left out.
    if (engines_ == 0 || pdh_.ReadArray(engines_, engineValues_) != 1) engineValues_.clear();
    // The value lists are members and outlive the call, so a counter that is missing or fails must
    // empty its list, or the last reading's values would be reported again.
    if (dedicated_ == 0 || pdh_.ReadRawArray(dedicated_, dedicatedValues_) != 1) {
        dedicatedValues_.clear();
    }
    // The list is built anew for each reading. A LUID goes in once per instance that names it, so
    // the same adapter can occur many times.
    wanted_.clear();
    for (const std::vector<PdhInstanceValue>* list : {&engineValues_, &dedicatedValues_}) {
        for (const PdhInstanceValue& v : *list) {
            AdapterMemorySize luid;
            if (ParseAdapterLuid(v.name, luid.luidHigh, luid.luidLow)) wanted_.push_back(luid);
        }
    }
    GpusFromInstances(engineValues_, dedicatedValues_, sizes_.SizesFor(wanted_), out);
    return out.empty() ? 0 : 1;
}

}  // namespace ostrel
