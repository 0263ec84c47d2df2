/*
 * Builds small surfaces and checks, pixel by pixel, the steps that turn them into what a window
 * shows. ImageFromSurface makes a QImage, ApplyWindowAlpha scales it by the window's alpha,
 * BlendOverBackground lays it over a wallpaper, and ShapeOf and AlphaMaskInto derive the pixels it
 * covers. The ChangedArea tests take a shorter path: they compare a new surface with the image
 * shown, copy and scale just the rectangles that differ, and require the same pixels as a full
 * redraw. The random rounds use fixed seeds, so a round printed on failure comes up again on the
 * next run.
 */
#include "platform/qt/layered_frame.h"

#include <gtest/gtest.h>

#include <QRegion>

#include <algorithm>
#include <random>


namespace ostrel {
namespace {

// Reads the stored 32-bit word itself, so a comparison covers all four bytes with no colour
// conversion. The image must have a 32-bit format, and x is not checked.
uint32_t Pixel(const QImage& image, int x, int y) {
    return reinterpret_cast<const uint32_t*>(image.constScanLine(y))[x];
}

// The surface is gone once this returns, so callers rely on the image holding pixels of its own.
QImage OnePixel(uint32_t value) {
    Surface surface(1, 1, value);
    return ImageFromSurface(surface);
}

TEST(ImageFromSurface, CopiesEveryPixelAsItIs) {
    Surface surface(3, 2);
    // Each of the six pixels gets its own value, for example 0x30010203 at (2, 1), so swapped rows
    // or columns cannot pass.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) surface.at(x, y) = 0x10000000u * (x + 1) + 0x00010203u * y;
    const QImage image = ImageFromSurface(surface);
    ASSERT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(Pixel(image, x, y), surface.at(x, y));
    EXPECT_TRUE(ImageFromSurface(Surface()).isNull());
}

TEST(ApplyWindowAlpha, ScalesEveryChannelWithRounding) {
    // Alpha is scaled like the colours, and each byte goes to the nearest value: in the fourth
    // case 63.75 becomes 64 (0x40), where cutting off would give 0x3f.
    const struct {
        uint32_t pixel;
        uint8_t alpha;
        uint32_t expected;
    } cases[] = {
        {0xff804020u, 255, 0xff804020u},
        {0xff804020u, 0, 0x00000000u},
        {0xff804020u, 128, 0x80402010u},  // 32 x 128 / 255 = 16.06
        {0x80808080u, 127, 0x40404040u},  // 128 x 127 / 255 = 63.75
        {0x00000000u, 200, 0x00000000u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pixel(ApplyWindowAlpha(OnePixel(c.pixel), c.alpha), 0, 0), c.expected)
            << std::hex << c.pixel << " alpha " << std::dec << int(c.alpha);
    }
}

TEST(BlendOverBackground, IsPremultipliedOverAndOpaque) {
    const uint32_t blue = 0xff0000ffu;
    // The background keeps 255 minus the pixel's alpha. In the third case 255 - 128 = 127 (0x7f)
    // of the blue stays beside green 0x80, and alpha comes to 128 + 127 = 255.
    const struct {
        uint32_t pixel;
        uint32_t background;
        uint32_t expected;
    } cases[] = {
        {0xffff0000u, blue, 0xffff0000u},  // opaque covers
        {0x00000000u, blue, blue},         // hole shows the wallpaper
        {0x80008000u, blue, 0xff00807fu},  // half green over blue
        {0x80ffffffu, blue, 0xffffffffu},  // colour above its alpha is held at 255
    };
    for (const auto& c : cases) {
        QImage background(1, 1, QImage::Format_RGB32);
        background.fill(c.background);
        EXPECT_EQ(Pixel(BlendOverBackground(OnePixel(c.pixel), background), 0, 0), c.expected)
            << std::hex << c.pixel;
    }
}

TEST(BlendOverBackground, EveryChannelIsItsOwnRoundedSumHeldAt255) {
    // Random pixels, colours above their alpha among them, against the
    // blend worked out channel by channel.
    std::mt19937 random(17);
    QImage frame(256, 64, QImage::Format_ARGB32_Premultiplied);
    QImage background(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 256; ++x) {
            // The first eight rows take alpha from the column, 0 to 255, so no alpha value is left
            // to chance; the width of 256 is needed for that.
            const uint32_t alpha = y < 8 ? static_cast<uint32_t>(x) : random() & 0xffu;
            reinterpret_cast<uint32_t*>(frame.scanLine(y))[x] = (alpha << 24) | (random() & 0xffffffu);
            reinterpret_cast<uint32_t*>(background.scanLine(y))[x] = 0xff000000u | random();
        }
    }
    const QImage out = BlendOverBackground(frame, background);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 256; ++x) {
            const uint32_t source = Pixel(frame, x, y);
            const uint32_t below = Pixel(background, x, y);
            const uint32_t keep = 255u - (source >> 24);
            uint32_t wanted = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const uint32_t under = (below >> shift) & 0xffu;
                // Adding 127 before dividing by 255 rounds to the nearest: 128 / 255 gives 1 and
                // 127 / 255 gives 0. A tie cannot occur because 255 is odd. The top byte goes the
                // same way and ends at 255, since the background there is 255.
                const uint32_t sum = ((source >> shift) & 0xffu) + (under * keep + 127) / 255;
                wanted |= std::min(sum, 255u) << shift;
            }
            ASSERT_EQ(Pixel(out, x, y), wanted) << x << "," << y;
        }
    }
}

TEST(BlendOverBackground, MissingWallpaperIsBlack) {
    // A null background counts as opaque black: green stays at 0x80 and alpha still becomes 255.
    const QImage out = BlendOverBackground(OnePixel(0x80008000u), QImage());
    EXPECT_EQ(Pixel(out, 0, 0), 0xff008000u);
}

TEST(ShapeOf, HoldsExactlyThePixelsWithAlpha) {
    Surface surface(4, 3, 0);
    surface.at(0, 0) = 0xff000000u;
    surface.at(3, 2) = 0x01010101u;
    surface.at(2, 1) = 0x00ffffffu;  // colour without alpha is still a hole
    const QRegion region(ShapeOf(ImageFromSurface(surface)));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool inside = (surface.at(x, y) >> 24) != 0;
            EXPECT_EQ(region.contains(QPoint(x, y)), inside) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

// Random frames of a few colours, so that neighbouring frames share most of
// their pixels, as two frames of a skin do.
Surface RandomFrame(std::mt19937& random, int width, int height, int changes,
                    const Surface* from) {
    // When a frame is passed in, width and height just bound the changes, so they must match its
    // size.
    Surface frame = from ? *from : Surface(width, height, 0xff204060u);
    std::uniform_int_distribution<int> x(0, width - 1), y(0, height - 1);
    // The last colour can vanish under window alpha: 1 x 127 / 255 rounds to 0, the same as a
    // hole. Two surfaces may therefore differ while their scaled images are equal.
    const uint32_t colours[] = {0xff204060u, 0x80402010u, 0x00000000u, 0xffffffffu, 0x01010101u};
    std::uniform_int_distribution<int> colour(0, 4);
    // A change may hit the same pixel twice or pick the colour already there, so the count is an
    // upper bound.
    for (int k = 0; k < changes; ++k) frame.at(x(random), y(random)) = colours[colour(random)];
    return frame;
}

TEST(ChangedArea, PatchingItGivesTheWholeFrame) {
    std::mt19937 random(21);
    const int width = 37, height = 53;
    for (int round = 0; round < 200; ++round) {
        const uint8_t alpha = (round % 3 == 0) ? 255 : static_cast<uint8_t>(random() % 256);
        const Surface before = RandomFrame(random, width, height, 40, nullptr);
        const Surface after = RandomFrame(random, width, height, round % 7, &before);
        QImage shown = ApplyWindowAlpha(ImageFromSurface(before), alpha);
        const QImage wanted = ApplyWindowAlpha(ImageFromSurface(after), alpha);
        const QRegion changed = ChangedArea(after, alpha, shown, QRect(0, 0, width, height));
        // Compares the scaled images, not the surfaces, because a difference that rounding removes
        // must not be reported.
        EXPECT_EQ(changed.isEmpty(), shown == wanted) << round;
        // Copying puts unscaled pixels into the rectangle, so scaling must follow and must stay
        // inside it. Scaling a pixel twice at alpha 128 would take 0x80 to 0x40 and then to 0x20.
        // The rectangles of a QRegion do not overlap, so each pixel is scaled once.
        for (const QRect& rect : changed) {
            CopySurfaceAreaInto(after, rect, shown);
            ScaleByWindowAlpha(shown, alpha, rect);
        }
        ASSERT_EQ(shown, wanted) << round;
    }
}

// Asked about a part of the frame, it finds every change there and nothing
// outside: patching that part gives the new pixels inside it, the old ones
// elsewhere.
TEST(ChangedArea, WithinAPartFindsExactlyThatPartsChanges) {
    std::mt19937 random(7);
    const int width = 41, height = 35;
    for (int round = 0; round < 300; ++round) {
        const uint8_t alpha = (round % 2 == 0) ? 255 : static_cast<uint8_t>(random() % 256);
        const Surface before = RandomFrame(random, width, height, 30, nullptr);
        const Surface after = RandomFrame(random, width, height, 1 + round % 9, &before);
        const int x = static_cast<int>(random() % width), y = static_cast<int>(random() % height);
        // The size is at least 1 and ends at the frame's edge: with x = 40 in a width of 41 the
        // part is one column wide.
        const QRect within(x, y, 1 + static_cast<int>(random() % (width - x)),
                           1 + static_cast<int>(random() % (height - y)));
        const QImage old = ApplyWindowAlpha(ImageFromSurface(before), alpha);
        const QImage wanted = ApplyWindowAlpha(ImageFromSurface(after), alpha);
        QImage shown = old;
        const QRegion changed = ChangedArea(after, alpha, shown, within);
        // An empty region has a null bounding rectangle, which the first test cannot accept, hence
        // the second.
        ASSERT_TRUE(QRegion(within).contains(changed.boundingRect()) || changed.isEmpty()) << round;
        for (const QRect& rect : changed) {
            CopySurfaceAreaInto(after, rect, shown);
            ScaleByWindowAlpha(shown, alpha, rect);
        }
        for (int py = 0; py < height; ++py) {
            for (int px = 0; px < width; ++px) {
                const QImage& expected = within.contains(px, py) ? wanted : old;
                ASSERT_EQ(shown.pixel(px, py), expected.pixel(px, py))
                    << round << " at " << px << "," << py;
            }
        }
    }
}

TEST(ChangedArea, OnePixelIsOneSmallRectangleAndTheAreaAsked) {
    Surface before(40, 40, 0xff000000u);
    Surface after = before;
    after.at(30, 20) = 0xff00ff00u;
    const QImage shown = ImageFromSurface(before);
    // The column is exact, but the rows are 16 to 31 although just row 20 changed. The area may
    // thus hold unchanged pixels, and patching them must do no harm.
    EXPECT_EQ(ChangedArea(after, 255, shown, QRect(0, 0, 40, 40)), QRegion(30, 16, 1, 16));
    EXPECT_TRUE(ChangedArea(after, 255, shown, QRect(0, 0, 20, 40)).isEmpty());
    EXPECT_TRUE(ChangedArea(before, 255, shown, QRect(0, 0, 40, 40)).isEmpty());
}

TEST(AlphaMaskRowsInto, MakesTheRowsAsTheWholeMaskWould) {
    std::mt19937 random(5);
    const Surface before = RandomFrame(random, 29, 31, 300, nullptr);
    const Surface after = RandomFrame(random, 29, 31, 300, &before);
    QImage mask;
    AlphaMaskInto(ImageFromSurface(before), mask);
    QImage image = ImageFromSurface(before);
    CopySurfaceAreaInto(after, QRect(0, 0, 29, 31), image);
    // The bottom row is inclusive. The last call asks for rows 30 to 39 of an image whose last row
    // is 30, so rows past the end must be ignored. A row left out would keep the mask of the old
    // frame.
    for (int top = 0; top < 31; top += 10) AlphaMaskRowsInto(image, top, top + 9, mask);
    QImage whole;
    AlphaMaskInto(image, whole);
    EXPECT_TRUE(SameMask(mask, whole));
}

}  // namespace
}  // namespace ostrel
