/*
 * Checks the timing statistics kept for sampling ticks and composed frames: durations go into
 * CostSamples, FrameCosts picks the set a frame belongs to, and DescribeLiveCosts turns the
 * medians and counts into one line of text.
 */
#include "shell/live_costs.h"

#include <gtest/gtest.h>

#include <vector>

namespace ostrel {
namespace {

using std::chrono::nanoseconds;

TEST(CostSamples, MedianOfWhatIsHeld) {
    // An even count takes the mean of the middle two, so 10, 2, 4, 8 gives (4 + 8) / 2 = 6; no
    // samples give 0.
    const struct {
        std::vector<int64_t> durations;
        int64_t median;
    } cases[] = {{{}, 0}, {{7}, 7}, {{9, 1, 5}, 5}, {{10, 2, 4, 8}, 6}, {{3, 3, 100, 3}, 3}};
    for (const auto& c : cases) {
        CostSamples samples;
        for (int64_t d : c.durations) samples.Add(nanoseconds(d));
        EXPECT_EQ(samples.Median(), nanoseconds(c.median));
        EXPECT_EQ(samples.Count(), c.durations.size());
    }
}

TEST(CostSamples, ALongRunKeepsTheLatestDurations) {
    CostSamples samples;
    // A slow start, then many fast ticks: the start drops out of the median.
    for (std::size_t k = 0; k < CostSamples::kCostSamples; ++k) samples.Add(nanoseconds(900));
    for (std::size_t k = 0; k < CostSamples::kCostSamples; ++k) samples.Add(nanoseconds(40));
    EXPECT_EQ(samples.Median(), nanoseconds(40));
    // Count covers every duration added, including those no longer held for the median.
    EXPECT_EQ(samples.Count(), 2 * CostSamples::kCostSamples);
}

TEST(LiveCosts, DescribesEachKindInMicroseconds) {
    LiveCosts costs;
    costs.tick.Add(nanoseconds(84'400));
    costs.fullFrame.Add(nanoseconds(1'250'000));
    costs.fullFrame.Add(nanoseconds(1'350'000));
    costs.partFrame.Add(nanoseconds(210'000));
    // Fractions of a microsecond are not shown: 84,400 ns reads as 84 µs.
    EXPECT_EQ(DescribeLiveCosts(costs),
              "sampling tick: median 84 µs over 1 ticks; full frame: median 1300 µs over 2 "
              "frames; frame drawn in part: median 210 µs over 1 frames; unchanged frame: "
              "median 0 µs over 0 frames; buttons-only frame: median 0 µs over 0 frames");
}

// In Full mode a set flag means fullFrame; otherwise a count above 0 means partFrame and a count
// of 0 unchangedFrame, even with a rectangle given. ButtonsOnly goes to buttonsFrame although its
// count is 0 too.
TEST(LiveCosts, AFrameCountsByWhatItDrew) {
    LiveCosts costs;
    const struct {
        ComposeMode mode;
        FrameDamage damage;
        const CostSamples* counted;
    } cases[] = {
        {ComposeMode::Full, FrameDamage{Rect{0, 0, 9, 9}, 12, true}, &costs.fullFrame},
        {ComposeMode::Full, FrameDamage{Rect{2, 2, 5, 5}, 3, false}, &costs.partFrame},
        {ComposeMode::Full, FrameDamage{Rect{2, 2, 5, 5}, 0, false}, &costs.unchangedFrame},
        {ComposeMode::Full, FrameDamage{}, &costs.unchangedFrame},
        {ComposeMode::ButtonsOnly, FrameDamage{Rect{2, 2, 5, 5}, 0, false}, &costs.buttonsFrame},
    };
    for (const auto& c : cases) {
        // Compares addresses, since all the sets are empty and equal in content.
        EXPECT_EQ(&FrameCosts(costs, c.mode, c.damage), c.counted) << &c - cases;
    }
}

}  // namespace
}  // namespace ostrel
