#include "platform/win32/frame_scaling.h"

#include <gtest/gtest.h>

#include <vector>

namespace ostrel {
namespace {

TEST(FrameScaling, FactorFromPercentOrTheMonitorsDpi) {
    struct Case {
        int percent;
        unsigned dpi;
        double factor;
    } const cases[] = {
        {100, 192, 1.0}, {150, 96, 1.5}, {200, 144, 2.0}, {0, 96, 1.0},
        {0, 144, 1.5},   {0, 192, 2.0},  {0, 0, 1.0}};  // a DPI that cannot be read: one pixel each
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(FrameScaleFactor(c.percent, c.dpi), c.factor) << c.percent << " " << c.dpi;
    }
}

TEST(FrameScaling, SizesRoundToWholePixelsAndNeverVanish) {
    struct Case {
        Size frame;
        double scale;
        Size window;
    } const cases[] = {{{10, 7}, 1.0, {10, 7}},
                       {{10, 7}, 1.5, {15, 11}},
                       {{10, 7}, 2.0, {20, 14}},
                       {{1, 1}, 0.25, {1, 1}}};
    for (const Case& c : cases) {
        const Size got = ScaledFrameSize(c.frame, c.scale);
        EXPECT_EQ(got.width, c.window.width) << c.scale;
        EXPECT_EQ(got.height, c.window.height) << c.scale;
    }
}

TEST(FrameScaling, AWholeMultipleCopiesEachPixelIntoASharpBlock) {
    Surface frame(2, 1);
    frame.at(0, 0) = 0xFFFF0000;
    frame.at(1, 0) = 0x80004000;
    std::vector<uint32_t> out(4 * 2);
    ScaleFramePixels(frame, {4, 2}, out.data());
    const std::vector<uint32_t> expected{0xFFFF0000, 0xFFFF0000, 0x80004000, 0x80004000,
                                         0xFFFF0000, 0xFFFF0000, 0x80004000, 0x80004000};
    EXPECT_EQ(out, expected);
}

TEST(FrameScaling, OtherRatiosAreFilteredOnPremultipliedPixels) {
    // Opaque white beside a hole: between them the filter gives a lighter
    // white, still premultiplied (no channel above alpha), never a grey.
    Surface frame(2, 2);
    for (int y = 0; y < 2; ++y) {
        frame.at(0, y) = 0xFFFFFFFF;
        frame.at(1, y) = 0x00000000;
    }
    std::vector<uint32_t> out(3 * 3);
    ScaleFramePixels(frame, {3, 3}, out.data());
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(out[y * 3 + 0], 0xFFFFFFFFu) << y;  // the edge pixels stay as they were
        EXPECT_EQ(out[y * 3 + 2], 0x00000000u) << y;
        const uint32_t middle = out[y * 3 + 1];
        const uint32_t alpha = middle >> 24;
        EXPECT_GT(alpha, 0x60u);
        EXPECT_LT(alpha, 0xA0u);
        EXPECT_EQ(middle, alpha * 0x01010101u) << std::hex << middle;
    }
    // A flat colour stays that colour at any size.
    Surface flat(3, 2, 0xC0302010);
    std::vector<uint32_t> flatOut(5 * 3);
    ScaleFramePixels(flat, {5, 3}, flatOut.data());
    for (uint32_t pixel : flatOut) EXPECT_EQ(pixel, 0xC0302010u);
}

}  // namespace
}  // namespace ostrel
