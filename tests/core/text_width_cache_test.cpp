#include "render/text_width_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace ostrel {
namespace {

const int fontA = 0;
const int fontB = 0;

TEST(TextWidthCache, FindsOnlyWhatWasStoredUnderTheSameFontHintAndText) {
    TextWidthCache cache(8);
    cache.Store(&fontA, 1, "12:34", 41.5f);
    const struct {
        const void* font;
        int hint;
        const char* text;
        int found;
    } cases[] = {
        {&fontA, 1, "12:34", 1},
        {&fontB, 1, "12:34", 0},
        {&fontA, 2, "12:34", 0},
        {&fontA, 1, "12:35", 0},
        {&fontA, 1, "12:3", 0},
        {nullptr, 0, "", 0},  // an entry never stored is not an empty text of no font
    };
    for (const auto& c : cases) {
        float width = -1;
        EXPECT_EQ(cache.Find(c.font, c.hint, c.text, width), c.found) << c.text;
        EXPECT_EQ(width, c.found ? 41.5f : -1) << c.text;
    }
}

TEST(TextWidthCache, StoringAgainReplacesTheWidth) {
    TextWidthCache cache(2);
    cache.Store(&fontA, 0, "CPU", 10);
    cache.Store(&fontA, 0, "CPU", 12);
    cache.Store(&fontA, 0, "MEM", 14);  // fits beside it: the first text was kept once
    float width = 0;
    ASSERT_EQ(cache.Find(&fontA, 0, "CPU", width), 1);
    EXPECT_EQ(width, 12);
    ASSERT_EQ(cache.Find(&fontA, 0, "MEM", width), 1);
    EXPECT_EQ(width, 14);
}

TEST(TextWidthCache, TheLeastRecentlyUsedTextMakesRoom) {
    TextWidthCache cache(3);
    for (int k = 0; k < 3; ++k) cache.Store(&fontA, 0, std::to_string(k), float(k));
    float width = 0;
    ASSERT_EQ(cache.Find(&fontA, 0, "0", width), 1);  // "1" is now the oldest
    cache.Store(&fontA, 0, "3", 3);
    EXPECT_EQ(cache.Find(&fontA, 0, "1", width), 0);
    for (const char* kept : {"0", "2", "3"}) EXPECT_EQ(cache.Find(&fontA, 0, kept, width), 1) << kept;
}

}  // namespace
}  // namespace ostrel
