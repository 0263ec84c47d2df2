#include "platform/qt/wallpaper_blend.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/qt/layered_frame.h"

namespace ostrel {
namespace {

QImage RandomWallpaper(std::mt19937& random, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) line[x] = 0xff000000u | (random() & 0xffffffu);
    }
    return image;
}

// Frames of a few colours and alphas, each changing a few small blocks of
// the one before, as two frames of a skin do.
void ChangeBlocks(std::mt19937& random, Surface& frame, int blocks) {
    const uint32_t colours[] = {0xff204060u, 0x80402010u, 0x00000000u, 0xffffffffu, 0x01010101u,
                                0xc0c08040u};
    for (int k = 0; k < blocks; ++k) {
        const int left = static_cast<int>(random() % frame.width);
        const int top = static_cast<int>(random() % frame.height);
        const int width = 1 + static_cast<int>(random() % 9);
        const int height = 1 + static_cast<int>(random() % 5);
        const uint32_t colour = colours[random() % 6];
        for (int y = top; y < std::min(top + height, frame.height); ++y)
            for (int x = left; x < std::min(left + width, frame.width); ++x) frame.at(x, y) = colour;
    }
}

// What the window showed when every push blended the whole frame over the
// wallpaper read for it: the wallpaper brought to the frame's size, missing
// parts black.
QImage WholeBlend(const Surface& frame, uint8_t alpha, const QImage& wallpaper) {
    const QImage scaled = ApplyWindowAlpha(ImageFromSurface(frame), alpha);
    QImage below = wallpaper;
    if (!below.isNull() && below.size() != scaled.size()) {
        below = below.scaled(scaled.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return BlendOverBackground(scaled, below);
}

TEST(WallpaperBlend, BlendingOnlyTheChangesShowsWhatTheWholeBlendShowed) {
    const QSize frameSize(41, 27);
    // The window's size in device pixels: the frame's own, stretched by a
    // frame scale of 150 % or shrunk, and no wallpaper published at all.
    const QSize windowSizes[] = {frameSize, QSize(62, 41), QSize(30, 20), QSize()};
    std::mt19937 random(21);
    for (const QSize& windowSize : windowSizes) {
        SCOPED_TRACE(testing::Message() << windowSize.width() << "x" << windowSize.height());
        const auto wallpaperAt = [&] {
            return windowSize.isEmpty() ? QImage() : RandomWallpaper(random, windowSize);
        };
        QImage wallpaper = wallpaperAt();
        QRect area(QPoint(100, 50), windowSize.isEmpty() ? frameSize : windowSize);
        WallpaperBlend blend;
        Surface frame(frameSize.width(), frameSize.height(), 0xff204060u);
        ChangeBlocks(random, frame, 30);
        uint8_t alpha = 200;
        QImage shown = ApplyWindowAlpha(ImageFromSurface(frame), alpha);
        ASSERT_FALSE(blend.Holds(area, frameSize));
        blend.Keep(wallpaper, area, frameSize);
        EXPECT_EQ(blend.Blend(shown, QRegion()), QRegion(shown.rect()));  // all after a read
        for (int step = 0; step < 80; ++step) {
            if (step == 40) {
                // A move: a new place, another wallpaper under it.
                area.translate(7, -3);
                ASSERT_FALSE(blend.Holds(area, frameSize));
                wallpaper = wallpaperAt();
                blend.Keep(wallpaper, area, frameSize);
            }
            if (step == 60) alpha = 255;
            if (step == 70) alpha = 91;
            ChangeBlocks(random, frame, static_cast<int>(random() % 4));
            const QRegion changed = ChangedArea(frame, alpha, shown, shown.rect());
            for (const QRect& rect : changed) {
                CopySurfaceAreaInto(frame, rect, shown);
                ScaleByWindowAlpha(shown, alpha, rect);
            }
            ASSERT_TRUE(blend.Holds(area, frameSize));
            const QRegion anew = blend.Blend(shown, changed);
            EXPECT_EQ(anew, step == 40 ? QRegion(shown.rect()) : changed) << step;
            ASSERT_EQ(blend.pixels(), WholeBlend(frame, alpha, wallpaper)) << step;
        }
    }
}

TEST(WallpaperBlend, HoldsOnlyTheWallpaperOfOnePlaceAndSize) {
    WallpaperBlend blend;
    const QRect area(10, 20, 30, 40);
    const QSize size(30, 40);
    blend.Keep(QImage(), area, size);
    EXPECT_TRUE(blend.Holds(area, size));
    const struct {
        QRect area;
        QSize size;
    } others[] = {
        {area.translated(1, 0), size},              // moved
        {QRect(10, 20, 31, 40), size},              // another window size
        {area, QSize(30, 41)},                      // another frame size
        {QRect(10, 20, 60, 80), QSize(30, 40) * 2}, // both
    };
    for (const auto& other : others) EXPECT_FALSE(blend.Holds(other.area, other.size));
    blend.Forget();
    EXPECT_FALSE(blend.Holds(area, size));
    // Nothing is blended without a wallpaper kept.
    EXPECT_TRUE(blend.Blend(QImage(size, QImage::Format_ARGB32_Premultiplied), QRegion(0, 0, 5, 5))
                    .isEmpty());
}

TEST(WallpaperBlend, AFrameBlendedAfterAForgetIsBlendedWhole) {
    // While a compositor ran the frame changed unblended; the next blend
    // must not patch the pixels of before.
    std::mt19937 random(3);
    const QSize size(16, 9);
    const QImage wallpaper = RandomWallpaper(random, size);
    Surface frame(16, 9, 0x80402010u);
    WallpaperBlend blend;
    blend.Keep(wallpaper, QRect(QPoint(0, 0), size), size);
    blend.Blend(ImageFromSurface(frame), QRegion());
    blend.Forget();
    ChangeBlocks(random, frame, 20);
    blend.Keep(wallpaper, QRect(QPoint(0, 0), size), size);
    const QImage image = ImageFromSurface(frame);
    EXPECT_EQ(blend.Blend(image, QRegion(0, 0, 1, 1)), QRegion(image.rect()));
    EXPECT_EQ(blend.pixels(), WholeBlend(frame, 255, wallpaper));
}

TEST(BlendAreaOverBackground, WritesOnlyTheArea) {
    std::mt19937 random(8);
    const QSize size(23, 11);
    Surface frame(size.width(), size.height(), 0x80008000u);
    ChangeBlocks(random, frame, 15);
    const QImage image = ImageFromSurface(frame);
    const QImage wallpaper = RandomWallpaper(random, size);
    const QImage whole = BlendOverBackground(image, wallpaper);
    const QRect area(5, 2, 9, 6);
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(0x12345678u);
    BlendAreaOverBackground(image, wallpaper, area, out);
    BlendAreaOverBackground(image, wallpaper, QRect(20, 9, 10, 10), out);  // held to the image
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool inside = area.contains(x, y) || (x >= 20 && y >= 9);
            const uint32_t got = reinterpret_cast<const uint32_t*>(out.constScanLine(y))[x];
            const uint32_t wanted =
                inside ? reinterpret_cast<const uint32_t*>(whole.constScanLine(y))[x] : 0x12345678u;
            ASSERT_EQ(got, wanted) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace ostrel
