/*
 * Checks how ApplyAlphaKey turns an image into premultiplied pixels, and that CopyToDib32 copies
 * pixels unchanged. Alpha comes from a mask if there is one with pixels, otherwise from comparing
 * each pixel with a key colour. The tables use single-pixel images to pin down the arithmetic, and
 * a separate table with larger surfaces covers masks whose size differs from the image's.
 */
#include "base/bitmap_alpha.h"

#include <gtest/gtest.h>

#include <vector>

namespace ostrel {
namespace {

// Colour values as skin.ini colours give them: red in the low byte.
constexpr int32_t ColourValue(int r, int g, int b) { return r + g * 256 + b * 65536; }

// Pixels hold blue in the low byte while keys hold red there, and the two are compared as plain
// numbers. Key 255,0,0 is therefore 0x0000FF and matches a pure blue pixel, not a red one.
struct KeyCase {
    const char* name;
    uint32_t pixel;
    // -1 stands for no key, which makes every pixel opaque.
    int32_t key;
    uint32_t expected;
};

class ApplyAlphaKeyByKey : public testing::TestWithParam<KeyCase> {};

TEST_P(ApplyAlphaKeyByKey, GivesAlphaAndPremultiplies) {
    const KeyCase& c = GetParam();
    const Surface image(1, 1, c.pixel);
    const Surface result = ApplyAlphaKey(nullptr, image, c.key);
    ASSERT_EQ(result.width, 1);
    ASSERT_EQ(result.height, 1);
    EXPECT_EQ(result.at(0, 0), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyAlphaKeyByKey,
    testing::Values(
        KeyCase{"magenta keyed out", 0xFFFF00FFu, ColourValue(255, 0, 255), 0x00000000u},
        KeyCase{"other colour opaque", 0xFF00FF00u, ColourValue(255, 0, 255), 0xFF00FF00u},
        KeyCase{"key 255,0,0 takes out pure blue", 0xFF0000FFu, ColourValue(255, 0, 0),
                0x00000000u},
        KeyCase{"key 255,0,0 leaves pure red", 0xFFFF0000u, ColourValue(255, 0, 0), 0xFFFF0000u},
        KeyCase{"black key", 0xFF000000u, ColourValue(0, 0, 0), 0x00000000u},
        KeyCase{"image alpha not compared", 0x12FF00FFu, ColourValue(255, 0, 255), 0x00000000u},
        KeyCase{"no key keeps colour, drops alpha", 0x00123456u, -1, 0xFF123456u},
        KeyCase{"no key on a key-like colour", 0xFFFFFFFFu, -1, 0xFFFFFFFFu}));

// The mask's blue byte becomes the alpha and scales each colour channel: blue 0x40 over white
// gives 255 x 64 / 255 = 64, so 0x40404040. A key passed along with a usable mask has no effect,
// which is why magenta survives under a white mask.
struct MaskCase {
    const char* name;
    uint32_t maskPixel;
    uint32_t imagePixel;
    int32_t key;
    uint32_t expected;
};

class ApplyAlphaKeyByMask : public testing::TestWithParam<MaskCase> {};

TEST_P(ApplyAlphaKeyByMask, TakesAlphaFromTheMaskBlueByte) {
    const MaskCase& c = GetParam();
    const Surface mask(1, 1, c.maskPixel);
    const Surface image(1, 1, c.imagePixel);
    const Surface result = ApplyAlphaKey(&mask, image, c.key);
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(result.at(0, 0), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyAlphaKeyByMask,
    testing::Values(MaskCase{"grey 128 over white", 0xFF808080u, 0xFFFFFFFFu, -1, 0x80808080u},
                    MaskCase{"white mask ignores the key", 0xFFFFFFFFu, 0xFFFF00FFu,
                             ColourValue(255, 0, 255), 0xFFFF00FFu},
                    MaskCase{"black mask", 0xFF000000u, 0xFF336699u, -1, 0x00000000u},
                    MaskCase{"blue byte only", 0xFF00FF40u, 0xFFFFFFFFu, -1, 0x40404040u},
                    // 200 x 127 / 255 = 99.6: rounded down.
                    MaskCase{"division rounds down", 0xFF7F7F7Fu, 0xFFC8C8C8u, -1, 0x7F636363u}));

// A mask without pixels counts as no mask, so the result is the same as for a null pointer: the
// magenta pixel is keyed out.
TEST(ApplyAlphaKey, EmptyMaskFallsBackToTheKey) {
    const Surface emptyMask;
    const Surface image(1, 1, 0xFFFF00FFu);
    const Surface result = ApplyAlphaKey(&emptyMask, image, ColourValue(255, 0, 255));
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(result.at(0, 0), 0x00000000u);
}

TEST(ApplyAlphaKey, EmptyImageGivesNothing) {
    const Surface mask(1, 1, 0xFFFFFFFFu);
    EXPECT_TRUE(ApplyAlphaKey(&mask, Surface(), -1).empty());
    // A surface with no columns is empty even though it has a height.
    EXPECT_TRUE(ApplyAlphaKey(nullptr, Surface(0, 5), ColourValue(1, 2, 3)).empty());
}

// A mask of another size is read at the image's pixel index, counted from the
// bottom row up with the image's row length, and never outside the mask.
struct MismatchCase {
    // Both alpha lists are written top row first, as Surface stores its pixels, although the
    // lookup itself counts from the bottom row.
    const char* name;
    int maskWidth, maskHeight;
    int imageWidth, imageHeight;
    std::vector<uint32_t> maskAlphas;      // top row first
    std::vector<uint32_t> expectedAlphas;  // top row first
};

class ApplyAlphaKeyMismatchedMask : public testing::TestWithParam<MismatchCase> {};

TEST_P(ApplyAlphaKeyMismatchedMask, ReadsByIndexInsideTheMask) {
    const MismatchCase& c = GetParam();
    Surface mask(c.maskWidth, c.maskHeight);
    // Only the blue byte differs between mask pixels, so each one carries the alpha by which it
    // can be recognised in the result.
    for (size_t i = 0; i < mask.pixels.size(); ++i) mask.pixels[i] = 0xFF000000u | c.maskAlphas[i];
    const Surface image(c.imageWidth, c.imageHeight, 0xFFFFFFFFu);
    const Surface result = ApplyAlphaKey(&mask, image, -1);
    ASSERT_EQ(result.pixels.size(), c.expectedAlphas.size());
    for (size_t i = 0; i < result.pixels.size(); ++i) {
        EXPECT_EQ(result.pixels[i] >> 24, c.expectedAlphas[i]) << c.name << " pixel " << i;
    }
}

// In the larger mask the indices 0 to 3 read 70, 80, 90 and 40. The image's bottom row takes the
// first two and its top row the others, hence 90 40 above 70 80. Image pixels whose index lies
// past a smaller mask come out opaque, with 255.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyAlphaKeyMismatchedMask,
    testing::Values(
        // Mask bottom row 10 20, top row 30 40; image bottom row takes 10 20 30,
        // its top row 40 and then runs past the mask.
        MismatchCase{"smaller mask", 2, 2, 3, 2, {30, 40, 10, 20}, {40, 255, 255, 10, 20, 30}},
        // Mask rows bottom up: 70 80 90 / 40 50 60 / 10 20 30; image index 0..3.
        MismatchCase{
            "larger mask", 3, 3, 2, 2, {10, 20, 30, 40, 50, 60, 70, 80, 90}, {90, 40, 70, 80}}));

TEST(CopyToDib32, CopiesEveryByteOrGivesNothing) {
    Surface source(2, 1);
    // Full colour under zero alpha is not a valid premultiplied pixel, so any conversion during
    // the copy would change it.
    source.at(0, 0) = 0x00FFFFFFu;
    source.at(1, 0) = 0x80402010u;
    const Surface copy = CopyToDib32(source);
    EXPECT_EQ(copy.width, 2);
    EXPECT_EQ(copy.height, 1);
    EXPECT_EQ(copy.pixels, source.pixels);
    EXPECT_TRUE(CopyToDib32(Surface()).empty());
}

}  // namespace
}  // namespace ostrel
