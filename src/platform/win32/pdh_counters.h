#pragma once
#include <windows.h>
#include <pdh.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system_info.h"

namespace ostrel {

// One instance of a counter whose path names every instance ("(*)"): the
// instance's name in UTF-8 and its value, formatted or raw.
struct PdhInstanceValue {
    std::string name;
    double value = 0.0;
    int64_t raw = 0;  // the raw first value, exact where a double is not
};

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
    // Every instance of a "(*)" counter with its value as of the last two
    // collections (rates need both), or with its raw first value, which for the
    // per-second byte counters is the running total. Instances without valid
    // data are left out; 1, or 0 when PDH refuses.
    int ReadArray(CounterHandle counter, std::vector<PdhInstanceValue>& out);
    int ReadRawArray(CounterHandle counter, std::vector<PdhInstanceValue>& out);
    void Close(CounterQueryHandle query);

private:
    struct Counter {
        CounterQueryHandle query = 0;
        PDH_HCOUNTER handle = nullptr;
    };

    PDH_HQUERY QueryOf(CounterQueryHandle query) const;
    PDH_HCOUNTER HandleOf(CounterHandle counter) const;

    std::vector<unsigned char> arrayBuffer_;  // only grows, so steady reading does not allocate
    std::vector<PDH_HQUERY> queries_;  // slot k is handle k + 1; null once closed
    std::vector<Counter> counters_;    // the same for the counters
};

}  // namespace ostrel
