#include "platform/win32/pdh_counters.h"

#include <pdhmsg.h>

#include <string>

#include "platform/win32/wide_text.h"

namespace ostrel {
namespace {

// Adds the English path to a query of its own and asks PDH for the path in
// the system's language, which is what validation understands.
std::wstring LocalisedPath(const std::wstring& english) {
    PDH_HQUERY query = nullptr;
    if (PdhOpenQueryW(nullptr, 0, &query) != ERROR_SUCCESS) return {};
    std::wstring path;
    PDH_HCOUNTER counter = nullptr;
    if (PdhAddEnglishCounterW(query, english.c_str(), 0, &counter) == ERROR_SUCCESS) {
        DWORD size = 0;
        if (PdhGetCounterInfoW(counter, FALSE, &size, nullptr) == static_cast<PDH_STATUS>(PDH_MORE_DATA) &&
            size >= sizeof(PDH_COUNTER_INFO_W)) {
            std::vector<unsigned char> buffer(size);
            auto* info = reinterpret_cast<PDH_COUNTER_INFO_W*>(buffer.data());
            if (PdhGetCounterInfoW(counter, FALSE, &size, info) == ERROR_SUCCESS &&
                info->szFullPath) {
                path = info->szFullPath;
            }
        }
    }
    PdhCloseQuery(query);
    return path;
}

}  // namespace

PdhCounters::~PdhCounters() {
    for (std::size_t k = 0; k < queries_.size(); ++k) Close(static_cast<CounterQueryHandle>(k + 1));
}

PDH_HQUERY PdhCounters::QueryOf(CounterQueryHandle query) const {
    if (query == 0 || query > queries_.size()) return nullptr;
    return queries_[query - 1];
}

CounterQueryHandle PdhCounters::Open() {
    PDH_HQUERY query = nullptr;
    if (PdhOpenQueryW(nullptr, 0, &query) != ERROR_SUCCESS) return 0;
    queries_.push_back(query);
    return static_cast<CounterQueryHandle>(queries_.size());
}

int PdhCounters::Validate(std::string_view path) {
    const std::wstring english = WideFromUtf8(path);
    std::wstring localised = LocalisedPath(english);
    // A PDH that names no full path (Wine's) knows only the English names.
    if (localised.empty()) localised = english;
    return PdhValidatePathW(localised.c_str()) == ERROR_SUCCESS ? 1 : 0;
}

CounterHandle PdhCounters::Add(CounterQueryHandle query, std::string_view path) {
    const PDH_HQUERY pdh = QueryOf(query);
    if (!pdh) return 0;
    PDH_HCOUNTER counter = nullptr;
    if (PdhAddEnglishCounterW(pdh, WideFromUtf8(path).c_str(), 0, &counter) != ERROR_SUCCESS) {
        return 0;
    }
    counters_.push_back({query, counter});
    return static_cast<CounterHandle>(counters_.size());
}

int PdhCounters::Collect(CounterQueryHandle query) {
    const PDH_HQUERY pdh = QueryOf(query);
    return pdh && PdhCollectQueryData(pdh) == ERROR_SUCCESS ? 1 : 0;
}

int PdhCounters::Read(CounterHandle counter, double& value) {
    if (counter == 0 || counter > counters_.size()) return 0;
    const Counter& entry = counters_[counter - 1];
    if (!entry.handle || !QueryOf(entry.query)) return 0;
    PDH_FMT_COUNTERVALUE reading{};
    if (PdhGetFormattedCounterValue(entry.handle, PDH_FMT_DOUBLE, nullptr, &reading) !=
        ERROR_SUCCESS) {
        return 0;
    }
    if (reading.CStatus != PDH_CSTATUS_VALID_DATA && reading.CStatus != PDH_CSTATUS_NEW_DATA) {
        return 0;
    }
    value = reading.doubleValue;
    return 1;
}

PDH_HCOUNTER PdhCounters::HandleOf(CounterHandle counter) const {
    if (counter == 0 || counter > counters_.size()) return nullptr;
    const Counter& entry = counters_[counter - 1];
    return QueryOf(entry.query) ? entry.handle : nullptr;
}

namespace {

bool ValidStatus(DWORD status) {
    return status == PDH_CSTATUS_VALID_DATA || status == PDH_CSTATUS_NEW_DATA;
}

// Fills the buffer through one of PDH's two array calls, which share their
// way of asking for the size first.
template <typename Item, typename Call>
const Item* FetchArray(std::vector<unsigned char>& buffer, DWORD& count, Call call) {
    if (buffer.size() < 4096) buffer.resize(4096);
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD size = static_cast<DWORD>(buffer.size());
        count = 0;
        auto* items = reinterpret_cast<Item*>(buffer.data());
        const PDH_STATUS rc = call(&size, &count, items);
        if (rc == static_cast<PDH_STATUS>(PDH_MORE_DATA)) {
            buffer.resize(size + 256);
            continue;
        }
        return rc == ERROR_SUCCESS ? items : nullptr;
    }
    return nullptr;
}

}  // namespace

int PdhCounters::ReadArray(CounterHandle counter, std::vector<PdhInstanceValue>& out) {
    out.clear();
    const PDH_HCOUNTER handle = HandleOf(counter);
    if (!handle) return 0;
    DWORD count = 0;
    const auto* items = FetchArray<PDH_FMT_COUNTERVALUE_ITEM_W>(
        arrayBuffer_, count, [&](DWORD* size, DWORD* n, PDH_FMT_COUNTERVALUE_ITEM_W* buffer) {
            return PdhGetFormattedCounterArrayW(handle, PDH_FMT_DOUBLE | PDH_FMT_NOCAP100, size, n,
                                                buffer);
        });
    if (items == nullptr) return 0;
    for (DWORD i = 0; i < count; ++i) {
        if (!ValidStatus(items[i].FmtValue.CStatus) || !items[i].szName) continue;
        out.push_back({Utf8FromWide(items[i].szName), items[i].FmtValue.doubleValue, 0});
    }
    return 1;
}

int PdhCounters::ReadRawArray(CounterHandle counter, std::vector<PdhInstanceValue>& out) {
    out.clear();
    const PDH_HCOUNTER handle = HandleOf(counter);
    if (!handle) return 0;
    DWORD count = 0;
    const auto* items = FetchArray<PDH_RAW_COUNTER_ITEM_W>(
        arrayBuffer_, count, [&](DWORD* size, DWORD* n, PDH_RAW_COUNTER_ITEM_W* buffer) {
            return PdhGetRawCounterArrayW(handle, size, n, buffer);
        });
    if (items == nullptr) return 0;
    for (DWORD i = 0; i < count; ++i) {
        if (!ValidStatus(items[i].RawValue.CStatus) || !items[i].szName) continue;
        const LONGLONG raw = items[i].RawValue.FirstValue;
        out.push_back({Utf8FromWide(items[i].szName), static_cast<double>(raw), raw});
    }
    return 1;
}

void PdhCounters::Close(CounterQueryHandle query) {
    const PDH_HQUERY pdh = QueryOf(query);
    if (!pdh) return;
    // Closing the query frees its counters with it.
    PdhCloseQuery(pdh);
    queries_[query - 1] = nullptr;
    for (Counter& counter : counters_) {
        if (counter.query == query) counter.handle = nullptr;
    }
}

}  // namespace ostrel
