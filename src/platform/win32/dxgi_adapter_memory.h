#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace ostrel {

// The size of one adapter's own memory, under the LUID the GPU counters name
// it by.
struct AdapterMemorySize {
    uint32_t luidHigh = 0;
    uint32_t luidLow = 0;
    double bytes = 0.0;
};

// The LUID in a GPU counter's adapter name ("luid_0x00000000_0x0000D1E5_phys_0":
// high part, then low part); false when the name holds none.
bool ParseAdapterLuid(std::string_view adapter, uint32_t& high, uint32_t& low);

// The dedicated memory of each adapter DXGI lists (DedicatedVideoMemory, 0
// for an adapter that has none).
// dxgi.dll is loaded when first asked for; the list is made once and again only
// when an adapter it does not hold is asked about, at most once a minute
// (adapters come and go only with drivers and docks).
class DxgiAdapterMemory {
public:
    DxgiAdapterMemory() = default;
    ~DxgiAdapterMemory();
    DxgiAdapterMemory(const DxgiAdapterMemory&) = delete;
    DxgiAdapterMemory& operator=(const DxgiAdapterMemory&) = delete;

    // The sizes known now, after listing the adapters again where one of
    // these LUIDs is new.
    const std::vector<AdapterMemorySize>& SizesFor(const std::vector<AdapterMemorySize>& wanted);

private:
    bool Knows(uint32_t high, uint32_t low) const;
    void List();

    void* library_ = nullptr;
    bool loadTried_ = false;
    uint64_t nextListMs_ = 0;
    std::vector<AdapterMemorySize> sizes_;
};

}  // namespace ostrel
