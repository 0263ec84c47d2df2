#include "base/surface.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

constexpr uint32_t kBackdrop = 0xFF102030u;

// Every pixel different, alpha varying too, so a copy that drops or shifts
// anything shows.
Surface Numbered(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            s.at(x, y) = (static_cast<uint32_t>(x * 16 + y) << 24) | 0x00ABCD00u |
                         static_cast<uint32_t>(x * 16 + y);
    }
    return s;
}

struct CopyCase {
    const char* name;
    Point at;
    Rect from;
    Rect landed;  // target pixels that must change; the rest keeps the backdrop
    Point sourceOfLandedCorner;
};

class CopySurfaceTest : public testing::TestWithParam<CopyCase> {};

TEST_P(CopySurfaceTest, ReplacesExactlyTheClippedRectangle) {
    const CopyCase& c = GetParam();
    const Surface source = Numbered(6, 5);
    Surface target(8, 7, kBackdrop);
    CopySurface(target, c.at, source, c.from);
    for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x) {
            const bool inside = x >= c.landed.left && x < c.landed.right && y >= c.landed.top &&
                                y < c.landed.bottom;
            const uint32_t expected = inside
                                          ? source.at(c.sourceOfLandedCorner.x + x - c.landed.left,
                                                      c.sourceOfLandedCorner.y + y - c.landed.top)
                                          : kBackdrop;
            ASSERT_EQ(target.at(x, y), expected) << c.name << " at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopySurfaceTest,
    testing::Values(CopyCase{"whole", {1, 1}, {0, 0, 6, 5}, {1, 1, 7, 6}, {0, 0}},
                    CopyCase{"part", {0, 0}, {2, 1, 4, 3}, {0, 0, 2, 2}, {2, 1}},
                    CopyCase{"left of target", {-2, 0}, {0, 0, 6, 5}, {0, 0, 4, 5}, {2, 0}},
                    CopyCase{"past target corner", {5, 4}, {0, 0, 6, 5}, {5, 4, 8, 7}, {0, 0}},
                    CopyCase{"beyond source", {0, 0}, {4, 3, 10, 10}, {0, 0, 2, 2}, {4, 3}},
                    CopyCase{"before source", {3, 3}, {-2, -1, 2, 2}, {5, 4, 7, 6}, {0, 0}},
                    CopyCase{"empty rect", {0, 0}, {3, 3, 3, 5}, {0, 0, 0, 0}, {0, 0}},
                    CopyCase{"inverted rect", {0, 0}, {4, 4, 1, 1}, {0, 0, 0, 0}, {0, 0}},
                    CopyCase{"far outside", {100, 100}, {0, 0, 6, 5}, {0, 0, 0, 0}, {0, 0}}));

TEST(CopySurface, TransparentSourceMakesTransparentTarget) {
    const Surface hole(2, 2, 0x00000000u);
    Surface target(2, 2, 0xFFFFFFFFu);
    CopySurface(target, Point{0, 0}, hole, Rect{0, 0, 2, 2});
    for (uint32_t p : target.pixels) EXPECT_EQ(p, 0u);
}

TEST(CopySurface, OverlappingCopyWithinOneSurfaceKeepsTheSource) {
    for (const Point shift : {Point{1, 1}, Point{-1, -1}, Point{2, 0}, Point{0, -2}}) {
        const Surface original = Numbered(7, 7);
        Surface s = original;
        CopySurface(s, Point{2 + shift.x, 2 + shift.y}, s, Rect{2, 2, 5, 5});
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(s.at(2 + shift.x + x, 2 + shift.y + y), original.at(2 + x, 2 + y))
                    << shift.x << "," << shift.y;
            }
        }
    }
}

struct KeyCase {
    const char* name;
    uint32_t pixel;
    uint32_t key;
    bool leftOut;
    uint32_t drawn;  // when not left out
};

class CopySurfaceKeyedTest : public testing::TestWithParam<KeyCase> {};

TEST_P(CopySurfaceKeyedTest, LeavesOutTheKeyAndDrawsTheRestOpaque) {
    const KeyCase& c = GetParam();
    const Surface source(1, 1, c.pixel);
    Surface target(1, 1, kBackdrop);
    CopySurfaceKeyed(target, Point{0, 0}, source, Rect{0, 0, 1, 1}, c.key);
    EXPECT_EQ(target.at(0, 0), c.leftOut ? kBackdrop : c.drawn) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopySurfaceKeyedTest,
    testing::Values(KeyCase{"key colour", 0xFFFF00FFu, 0xFFFF00FFu, true, 0},
                    KeyCase{"key alpha not compared", 0x00FF00FFu, 0xFFFF00FFu, true, 0},
                    KeyCase{"other colour opaque", 0xFF00FF00u, 0xFFFF00FFu, false, 0xFF00FF00u},
                    KeyCase{"source alpha ignored", 0x40102030u, 0xFFFF00FFu, false, 0xFF102030u},
                    KeyCase{"near miss drawn", 0xFFFE00FFu, 0xFFFF00FFu, false, 0xFFFE00FFu},
                    KeyCase{"red and blue as written", 0xFF0000FFu, 0xFFFF0000u, false,
                            0xFF0000FFu}));

TEST(CopySurfaceKeyed, ClipsAndKeysEachPixel) {
    Surface strip(3, 1);
    strip.at(0, 0) = 0xFF000000u;  // the key: black
    strip.at(1, 0) = 0x80404040u;
    strip.at(2, 0) = 0xFF00FF00u;
    Surface target(3, 1, kBackdrop);
    CopySurfaceKeyed(target, Point{1, 0}, strip, Rect{0, 0, 3, 1}, 0xFF000000u);
    EXPECT_EQ(target.at(0, 0), kBackdrop);
    EXPECT_EQ(target.at(1, 0), kBackdrop);
    EXPECT_EQ(target.at(2, 0), 0xFF404040u);
}

TEST(CopySurfaceKeyed, OverlappingCopyWithinOneSurfaceReadsTheSourceFirst) {
    const Surface original = Numbered(6, 1);
    Surface s = original;
    CopySurfaceKeyed(s, Point{1, 0}, s, Rect{0, 0, 5, 1}, 0x00000000u);
    for (int x = 1; x < 6; ++x) EXPECT_EQ(s.at(x, 0), 0xFF000000u | original.at(x - 1, 0));
}

}  // namespace
}  // namespace ostrel
