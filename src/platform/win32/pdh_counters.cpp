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
