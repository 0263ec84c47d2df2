/*
 * Keeps a list of adapters and their dedicated memory, looked up by LUID. SizesFor checks the
 * wanted LUIDs against it and has List rebuild it through DXGI when one is missing and the waiting
 * time has passed. Only the LUIDs of the wanted entries matter; their byte counts are not read.
 */
#include "platform/win32/dxgi_adapter_memory.h"

#include <windows.h>

#include <dxgi.h>

namespace ostrel {
namespace {

constexpr uint64_t kRelistMs = 60 * 1000;

// Takes the number off the front of `text` and leaves the rest: "0x0000D1E5_phys_0" gives 53733
// and leaves "_phys_0". It stops after eight digits, which just fill 32 bits.
bool ParseHex(std::string_view& text, uint32_t& value) {
    if (text.substr(0, 2) != "0x" && text.substr(0, 2) != "0X") return false;
    text.remove_prefix(2);
    value = 0;
    std::size_t digits = 0;
    while (digits < text.size() && digits < 8) {
        const char c = text[digits];
        const int d = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
        if (d < 0) break;
        value = value * 16 + static_cast<uint32_t>(d);
        ++digits;
    }
    text.remove_prefix(digits);
    return digits > 0;
}

}  // namespace

// `high` may already have been written when the low part turns out to be missing, so use neither
// unless the result is true.
bool ParseAdapterLuid(std::string_view adapter, uint32_t& high, uint32_t& low) {
    const std::size_t at = adapter.find("luid_");
    if (at == std::string_view::npos) return false;
    std::string_view rest = adapter.substr(at + 5);
    if (!ParseHex(rest, high) || rest.substr(0, 1) != "_") return false;
    rest.remove_prefix(1);
    return ParseHex(rest, low);
}

DxgiAdapterMemory::~DxgiAdapterMemory() {
    if (library_ != nullptr) FreeLibrary(static_cast<HMODULE>(library_));
}

bool DxgiAdapterMemory::Knows(uint32_t high, uint32_t low) const {
    for (const AdapterMemorySize& s : sizes_) {
        if (s.luidHigh == high && s.luidLow == low) return true;
    }
    return false;
}

const std::vector<AdapterMemorySize>& DxgiAdapterMemory::SizesFor(
    const std::vector<AdapterMemorySize>& wanted) {
    bool unknown = false;
    for (const AdapterMemorySize& w : wanted) unknown = unknown || !Knows(w.luidHigh, w.luidLow);
    const uint64_t now = GetTickCount64();
    if (unknown && now >= nextListMs_) {
        // Set before listing, so a failed attempt waits as well: after one at tick 5000 the next
        // can come at 65000.
        nextListMs_ = now + kRelistMs;
        List();
    }
    return sizes_;
}

void DxgiAdapterMemory::List() {
    if (!loadTried_) {
        // A failed load is not repeated; the list then stays empty.
        loadTried_ = true;
        library_ = LoadLibraryExW(L"dxgi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
    if (library_ == nullptr) return;
    using CreateFactory = HRESULT(WINAPI*)(REFIID, void**);
    const auto create = reinterpret_cast<CreateFactory>(reinterpret_cast<void*>(
        GetProcAddress(static_cast<HMODULE>(library_), "CreateDXGIFactory1")));
    if (create == nullptr) return;
    IDXGIFactory1* factory = nullptr;
    if (FAILED(create(__uuidof(IDXGIFactory1), reinterpret_cast<void**>(&factory)))) return;
    // Cleared only once there is a factory, so a failure before this point keeps the sizes already
    // known.
    sizes_.clear();
    IDXGIAdapter1* adapter = nullptr;
    for (UINT i = 0; factory->EnumAdapters1(i, &adapter) != DXGI_ERROR_NOT_FOUND; ++i) {
        DXGI_ADAPTER_DESC1 desc{};
        // An adapter without memory of its own (the software renderer) is
        // kept too, so that asking about it lists nothing again.
        if (SUCCEEDED(adapter->GetDesc1(&desc))) {
            sizes_.push_back({static_cast<uint32_t>(desc.AdapterLuid.HighPart),
                              desc.AdapterLuid.LowPart,
                              static_cast<double>(desc.DedicatedVideoMemory)});
        }
        adapter->Release();
    }
    factory->Release();
}

}  // namespace ostrel
