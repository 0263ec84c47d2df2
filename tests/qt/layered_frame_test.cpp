#include "platform/qt/layered_frame.h"

#include <gtest/gtest.h>

#include <QRegion>


namespace ostrel {
namespace {

uint32_t Pixel(const QImage& image, int x, int y) {
    return reinterpret_cast<const uint32_t*>(image.constScanLine(y))[x];
}

QImage OnePixel(uint32_t value) {
    Surface surface(1, 1, value);
    return ImageFromSurface(surface);
}

TEST(ImageFromSurface, CopiesEveryPixelAsItIs) {
    Surface surface(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) surface.at(x, y) = 0x10000000u * (x + 1) + 0x00010203u * y;
    const QImage image = ImageFromSurface(surface);
    ASSERT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(Pixel(image, x, y), surface.at(x, y));
    EXPECT_TRUE(ImageFromSurface(Surface()).isNull());
}

TEST(ApplyWindowAlpha, ScalesEveryChannelWithRounding) {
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

TEST(BlendOverBackground, MissingWallpaperIsBlack) {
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
