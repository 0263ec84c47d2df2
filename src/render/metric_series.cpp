#include "render/metric_series.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ostrel {

double CpuEntry(const MetricStore& store, int selector, int32_t k) {
    if (selector == -1) {
        return store.cpuHistory[OlderHistoryIndex(store.cpuHistoryIndex, k)];
    }
    if (selector < 0 || selector >= ProcessorCounterCount) return -1.0;
    const ProcessorCounter& counter = store.processorCounters[selector];
    return counter.history[OlderHistoryIndex(counter.historyIndex, k)];
}

const DoubleHistory* UsedPercentHistory(const MetricStore& store, FunctionCode function,
                                        bool& isFree) {
    isFree = function == FunctionCode::MemoryFreePercent ||
             function == FunctionCode::PagefileFreePercent ||
             function == FunctionCode::VirtualFreePercent;
    switch (function) {
        case FunctionCode::MemoryUsedPercent:
        case FunctionCode::MemoryFreePercent:
            return &store.physicalUsedHistory;
        case FunctionCode::PagefileUsedPercent:
        case FunctionCode::PagefileFreePercent:
            return &store.pagefileUsedHistory;
        case FunctionCode::VirtualUsedPercent:
        case FunctionCode::VirtualFreePercent:
            return &store.virtualUsedHistory;
        default:
            return nullptr;
    }
}

double RateMaximum(const InterfaceSlot& slot, bool up, int maxNetSpeedMode) {
    if (maxNetSpeedMode == 1) return std::max(slot.upMax, slot.downMax);
    return up ? slot.upMax : slot.downMax;
}

bool TruncToInt(double value, int32_t& out) {
    if (std::isnan(value)) return false;
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    out = static_cast<int32_t>(std::clamp(std::trunc(value), kLow, kHigh));
    return true;
}

}  // namespace ostrel
