/*
 * Turns the store's histories into single entries or percents for the painters. CpuEntry and
 * ExtraPercentEntry give one entry by its age, UsedPercentHistory gives a whole history that the
 * caller indexes itself, and RateMaximum gives the scale for a network rate. Selectors are checked
 * before they reach an array, and disk rates are the one reading converted to a percent here,
 * through RatePercent.
 */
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
    // Each counter moves with its own newest index, so the whole-system index must not be used
    // here.
    return counter.history[OlderHistoryIndex(counter.historyIndex, k)];
}

const DoubleHistory* UsedPercentHistory(const MetricStore& store, FunctionCode function,
                                        bool& isFree) {
    // Set before the switch, so it holds a value even when null is returned. The histories store
    // used percents only; the caller turns 30 used into 70 free.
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
    // With maxima of 200 up and 1000 down, an upload of 100 is then 10 percent instead of 50, so
    // both directions compare on one scale.
    if (maxNetSpeedMode == 1) return std::max(slot.upMax, slot.downMax);
    return up ? slot.upMax : slot.downMax;
}

namespace {

constexpr int32_t kRateScaleEntries = 60;
constexpr double kLeastRateScale = 1024.0 * 1024.0;  // 1 MiB/s fills a graph at the least

double OlderEntry(const ExtraHistory& history, int32_t index, int32_t k) {
    // The remainder of a negative number is negative in C++, so the length is added and the
    // remainder taken again: index 2 with k 5 gives -3, which becomes the third slot from the end.
    const int32_t i = ((index - k) % ExtraHistoryLength + ExtraHistoryLength) % ExtraHistoryLength;
    return history[static_cast<size_t>(i)];
}

// The scale is searched from the newest entry, not from k, so all entries read between two updates
// share it. With a highest rate of 4 MiB/s, 1 MiB/s gives 25; when nothing exceeds the least
// scale, 0.5 MiB/s gives 50.
double RatePercent(const ExtraHistory& history, int32_t index, int32_t k) {
    double highest = kLeastRateScale;
    for (int32_t j = 0; j < kRateScaleEntries; ++j) {
        const double rate = OlderEntry(history, index, j);
        if (rate > highest) highest = rate;
    }
    const double rate = OlderEntry(history, index, k);
    // The comparison is false for a negative rate and for one that is not a number, so both end as
    // no value.
    return rate >= 0.0 ? rate * 100.0 / highest : ExtraNoValue;
}

}  // namespace

double ExtraPercentEntry(const MetricStore& store, FunctionCode function, int selector,
                         int32_t k) {
    const ExtraMetrics& e = store.extras;
    switch (function) {
        case FunctionCode::Temperature: {
            if (selector < 0 || selector >= SensorChoiceCount) return ExtraNoValue;
            const SensorChoice& choice = e.sensors[static_cast<size_t>(selector)];
            return OlderEntry(choice.history, choice.historyIndex, k);
        }
        case FunctionCode::GpuUsage: {
            // Selectors count from 1 here but from 0 for the sensors above, hence the shift by
            // one.
            if (selector < 1 || selector > GpuSlotCount) return ExtraNoValue;
            const GpuSlot& gpu = e.gpus[static_cast<size_t>(selector - 1)];
            return OlderEntry(gpu.busyHistory, gpu.historyIndex, k);
        }
        case FunctionCode::WifiSignalPercent:
            return OlderEntry(e.wifiSignalHistory, e.wifiHistoryIndex, k);
        case FunctionCode::DiskReadRate:
        case FunctionCode::DiskWriteRate: {
            const DiskRateSlot* disk = FindDiskRateSlot(e, selector);
            if (disk == nullptr) return ExtraNoValue;
            return RatePercent(function == FunctionCode::DiskReadRate ? disk->readHistory
                                                                      : disk->writeHistory,
                               disk->historyIndex, k);
        }
        default:
            return ExtraNoValue;
    }
}

}  // namespace ostrel
