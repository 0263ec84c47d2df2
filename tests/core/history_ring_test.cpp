/*
 * Runs one set of rules over two ring types whose empty marks are different NaN bit patterns. A
 * ring starts without memory for its entries, takes it on the first write or on a fill with
 * anything but its own mark, and gives it back when filled with that mark. HoldsEntries reports
 * this state, and the checks that must not change it read through const access.
 */
#include "metrics/history_ring.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "metrics/extra_metrics.h"
#include "metrics/metric_store.h"

namespace ostrel::test {
namespace {

template <typename Ring>
bool AllEmpty(const Ring& ring) {
    for (double value : ring) {
        // The bits are compared because a NaN never equals itself, and isnan alone could not tell
        // the two marks apart.
        if (std::bit_cast<uint64_t>(value) != std::bit_cast<uint64_t>(Ring::Empty())) return false;
    }
    return true;
}

template <typename Ring>
class HistoryRingTest : public ::testing::Test {};

// The store's two marks: all bits set, and the extra readings' quiet NaN.
using Rings = ::testing::Types<DoubleHistory, ExtraHistory>;
TYPED_TEST_SUITE(HistoryRingTest, Rings);

TYPED_TEST(HistoryRingTest, UnwrittenRingReadsEmptyWithoutMemory) {
    const TypeParam ring;
    EXPECT_FALSE(ring.HoldsEntries());
    EXPECT_TRUE(AllEmpty(ring));
    EXPECT_EQ(std::bit_cast<uint64_t>(ring[599]), std::bit_cast<uint64_t>(TypeParam::Empty()));
    EXPECT_FALSE(ring.HoldsEntries());  // reading through a const ring takes nothing
    EXPECT_EQ(ring.end() - ring.begin(), 600);
}

TYPED_TEST(HistoryRingTest, OneWrittenEntryLeavesTheOthersEmpty) {
    TypeParam ring;
    ring[7] = 42.5;
    EXPECT_TRUE(ring.HoldsEntries());
    const TypeParam& shown = ring;
    EXPECT_EQ(shown[7], 42.5);
    int empty = 0;
    // Of 600 entries only entry 7 holds a number, so 599 must still be NaN.
    for (double value : shown) empty += std::isnan(value);
    EXPECT_EQ(empty, 599);
}

TYPED_TEST(HistoryRingTest, FillWithAValueWritesAllAndFillWithEmptyGivesTheMemoryBack) {
    TypeParam ring;
    ring.fill(3.0);
    EXPECT_TRUE(ring.HoldsEntries());
    for (double value : ring) ASSERT_EQ(value, 3.0);
    ring.fill(TypeParam::Empty());
    EXPECT_FALSE(ring.HoldsEntries());
    EXPECT_TRUE(AllEmpty(ring));
    // The other mark is a value here, not an emptying.
    const double other = std::bit_cast<uint64_t>(TypeParam::Empty()) == ~uint64_t{0}
                             ? std::numeric_limits<double>::quiet_NaN()
                             : NoValueMark;
    // Both marks are NaN, so a fill that tested with isnan would drop this value; only the ring's
    // own bit pattern may empty it.
    ring.fill(other);
    EXPECT_TRUE(ring.HoldsEntries());
}

TYPED_TEST(HistoryRingTest, CopiesAreDeepAndMovesKeepTheEntries) {
    TypeParam ring;
    ring[1] = 10.0;
    TypeParam copy = ring;
    copy[1] = 20.0;
    copy[2] = 30.0;
    const TypeParam& original = ring;
    // Entry 1 was changed and entry 2 written in the copy only, so shared memory would show up
    // here as 20.0 and 30.0.
    EXPECT_EQ(original[1], 10.0);
    EXPECT_TRUE(std::isnan(original[2]));
    TypeParam assigned;
    assigned = copy;
    EXPECT_EQ(static_cast<const TypeParam&>(assigned)[2], 30.0);
    // Assigning an unwritten ring must drop the old entries instead of leaving them in place.
    assigned = TypeParam();
    EXPECT_FALSE(assigned.HoldsEntries());
    TypeParam moved = std::move(copy);
    EXPECT_EQ(static_cast<const TypeParam&>(moved)[1], 20.0);
}

}  // namespace
}  // namespace ostrel::test
