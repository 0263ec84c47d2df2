#pragma once
#include <windows.h>
#include <pdh.h>

#include <string_view>
#include <vector>

#include "platform/system_info.h"

namespace ostrel {

// The performance counters through PDH. Paths are the English ones; they are
// added with PdhAddEnglishCounterW, which also finds them on a localised
// Windows, where the counter and object names are translated and the English
// path given to PdhAddCounterW fails. Handles are small numbers standing for
// PDH's own, 0 for none.
class PdhCounters {
public:
    PdhCounters() = default;
    ~PdhCounters();
    PdhCounters(const PdhCounters&) = delete;
    PdhCounters& operator=(const PdhCounters&) = delete;

    CounterQueryHandle Open();
    // 1 when the counter and its instance exist on this system, else 0.
    int Validate(std::string_view path);
    CounterHandle Add(CounterQueryHandle query, std::string_view path);
    int Collect(CounterQueryHandle query);
    int Read(CounterHandle counter, double& value);
    void Close(CounterQueryHandle query);

private:
    struct Counter {
        CounterQueryHandle query = 0;
        PDH_HCOUNTER handle = nullptr;
    };

    PDH_HQUERY QueryOf(CounterQueryHandle query) const;

    std::vector<PDH_HQUERY> queries_;  // slot k is handle k + 1; null once closed
    std::vector<Counter> counters_;    // the same for the counters
};

}  // namespace ostrel
