#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "render/compose_mode.h"
#include "render/damaged_redraw.h"

namespace ostrel {

// Durations of one kind of work in the running program. Holds the last
// kCostSamples of them, so a long run keeps a fixed amount of memory.
class CostSamples {
public:
    static constexpr std::size_t kCostSamples = 16384;

    void Add(std::chrono::nanoseconds duration);
    std::size_t Count() const { return count_; }
    // The median of the durations held; 0 without any.
    std::chrono::nanoseconds Median() const;

private:
    std::vector<int64_t> samples_;
    std::size_t next_ = 0;
    std::size_t count_ = 0;  // every duration added, also those no longer held
};

// What the program measures of itself for --verbose: a sampling tick
// without the frame it may compose, and the frames by mode (drawing and the
// push to the window; the window system paints later, on its own).
struct LiveCosts {
    bool enabled = false;
    CostSamples tick;
    CostSamples fullFrame;       // drawn whole from the background
    CostSamples partFrame;       // some elements drawn again
    CostSamples unchangedFrame;  // a full frame that found nothing changed
    CostSamples buttonsFrame;
};

// Where a frame of this mode that drew this much is counted.
CostSamples& FrameCosts(LiveCosts& costs, ComposeMode mode, const FrameDamage& damage);

// "sampling tick: median 84 µs over 240 ticks; ..." in one line.
std::string DescribeLiveCosts(const LiveCosts& costs);

// Measures from its making to Elapsed().
class CostClock {
public:
    CostClock() : start_(std::chrono::steady_clock::now()) {}
    std::chrono::nanoseconds Elapsed() const { return std::chrono::steady_clock::now() - start_; }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace ostrel
