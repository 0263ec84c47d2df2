/*
 * Collects durations by kind of work and reports their medians in one string. FrameCosts picks the
 * sample set a frame belongs to, and CostSamples keeps a bounded number of recent durations for
 * the median.
 */
#include "shell/live_costs.h"

#include <algorithm>
#include <cstdio>

namespace ostrel {

void CostSamples::Add(std::chrono::nanoseconds duration) {
    const int64_t value = duration.count();
    if (samples_.size() < kCostSamples) {
        samples_.push_back(value);
    } else {
        // Once the buffer is full, next_ is the oldest sample; it is overwritten and the index
        // wraps around, while count_ keeps growing.
        samples_[next_] = value;
        next_ = (next_ + 1) % kCostSamples;
    }
    ++count_;
}

std::chrono::nanoseconds CostSamples::Median() const {
    if (samples_.empty()) return std::chrono::nanoseconds(0);
    std::vector<int64_t> sorted = samples_;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    // Only the middle element is put in place, with nothing larger before it. For 10, 20, 30 and
    // 40 that is 30, the largest before it is 20, and the result is 25.
    std::nth_element(sorted.begin(), middle, sorted.end());
    if (sorted.size() % 2 == 1) return std::chrono::nanoseconds(*middle);
    const int64_t below = *std::max_element(sorted.begin(), middle);
    return std::chrono::nanoseconds((below + *middle) / 2);
}

namespace {

std::string Part(const char* what, const CostSamples& samples, const char* unit) {
    char text[128];
    const double micros = static_cast<double>(samples.Median().count()) / 1000.0;
    std::snprintf(text, sizeof text, "%s: median %.0f µs over %zu %s", what, micros,
                  samples.Count(), unit);
    return text;
}

}  // namespace

CostSamples& FrameCosts(LiveCosts& costs, ComposeMode mode, const FrameDamage& damage) {
    // Tested first, so damage plays no part for a buttons-only frame.
    if (mode == ComposeMode::ButtonsOnly) return costs.buttonsFrame;
    if (damage.whole) return costs.fullFrame;
    return damage.drawnElements > 0 ? costs.partFrame : costs.unchangedFrame;
}

std::string DescribeLiveCosts(const LiveCosts& costs) {
    return Part("sampling tick", costs.tick, "ticks") + "; " +
           Part("full frame", costs.fullFrame, "frames") + "; " +
           Part("frame drawn in part", costs.partFrame, "frames") + "; " +
           Part("unchanged frame", costs.unchangedFrame, "frames") + "; " +
           Part("buttons-only frame", costs.buttonsFrame, "frames");
}

}  // namespace ostrel
