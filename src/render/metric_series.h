#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "metrics/metric_store.h"
#include "metrics/function_code.h"

namespace ostrel {

// The history readers shared by the picture and graph painters. Entry k is k
// history steps older than the newest; values come as stored, no-value marks
// included, so each painter applies its own rule to them.

// CpuUsage: selector -1 reads the whole-system history, 0 to 256 a processor
// counter's. Any other selector reads no value (-1).
double CpuEntry(const MetricStore& store, int selector, int32_t k);

// The used-percent history behind a MemoryUsed%/Free%, PagefileUsed%/Free% or
// VirtualUsed%/Free% function, or null for any other; all three move with
// memoryHistoryIndex. `isFree` tells which of the pair it is.
const DoubleHistory* UsedPercentHistory(const MetricStore& store, FunctionCode function,
                                        bool& isFree);

// The maximum a rate is measured against: its own, or under the skin's Sync
// mode (1) the larger of the slot's two.
double RateMaximum(const InterfaceSlot& slot, bool up, int maxNetSpeedMode);

// Entry k of one of today's readings as a percent for pictures and graphs:
// Temperature in degrees (0 to 100 on the scale), GpuUsage, WifiSignal% as
// they are, DiskReadRate and DiskWriteRate against the highest rate of the last
// minute. Not a number when there is no value or the function has no history.
double ExtraPercentEntry(const MetricStore& store, FunctionCode function, int selector,
                         int32_t k);

// The value truncated toward zero, saturated at the ends of the int range;
// false for a value that is not a number. Inline: graphs take it for each of
// their entries at every frame.
inline bool TruncToInt(double value, int32_t& out) {
    if (std::isnan(value)) return false;
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    out = static_cast<int32_t>(std::clamp(std::trunc(value), kLow, kHigh));
    return true;
}

}  // namespace ostrel
