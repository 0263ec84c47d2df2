#include "base/text_cache_slots.h"

#include <gtest/gtest.h>

#include <string>

namespace ostrel {
namespace {

const int fontA = 0;
const int fontB = 0;

TEST(TextCacheSlots, AKeyKeepsItsSlotAndAnyOtherFontHintOrTextIsFresh) {
    TextCacheSlots slots(8);
    bool fresh = false;
    const std::size_t first = slots.Slot(&fontA, 1, "12:34", fresh);
    EXPECT_TRUE(fresh);
    const struct {
        const void* font;
        int hint;
        const char* text;
        bool fresh;
    } cases[] = {
        {&fontA, 1, "12:34", false},
        {&fontB, 1, "12:34", true},
        {&fontA, 2, "12:34", true},
        {&fontA, 1, "12:35", true},
        {&fontA, 1, "12:3", true},
        {nullptr, 0, "", true},  // a slot never used is no key of an empty text
        {&fontA, 1, "12:34", false},
    };
    for (const auto& c : cases) {
        const std::size_t slot = slots.Slot(c.font, c.hint, c.text, fresh);
        EXPECT_EQ(fresh, c.fresh) << c.text;
        EXPECT_EQ(slot == first, !c.fresh) << c.text;
    }
}

TEST(TextCacheSlots, TheLeastRecentlyUsedKeyMakesRoom) {
    TextCacheSlots slots(3);
    bool fresh = false;
    std::size_t slotOf[4] = {};
    for (int k = 0; k < 3; ++k) slotOf[k] = slots.Slot(&fontA, 0, std::to_string(k), fresh);
    EXPECT_NE(slotOf[0], slotOf[1]);
    EXPECT_NE(slotOf[1], slotOf[2]);
    EXPECT_NE(slotOf[0], slotOf[2]);
    slots.Slot(&fontA, 0, "0", fresh);  // "1" is now the oldest
    slotOf[3] = slots.Slot(&fontA, 0, "3", fresh);
    EXPECT_TRUE(fresh);
    EXPECT_EQ(slotOf[3], slotOf[1]);
    for (int k : {0, 2, 3}) {
        EXPECT_EQ(slots.Slot(&fontA, 0, std::to_string(k), fresh), slotOf[k]) << k;
        EXPECT_FALSE(fresh) << k;
    }
    slots.Slot(&fontA, 0, "1", fresh);
    EXPECT_TRUE(fresh);
}

}  // namespace
}  // namespace ostrel
