/*
 * Turns a Surface with premultiplied alpha into an icon and reads both of the icon's bitmaps back
 * through GDI to compare them pixel by pixel: the colours must have straight alpha, and the mask
 * must be set where the alpha is 0. An empty surface has to give a null handle.
 */
#include "platform/win32/surface_icon.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

namespace ostrel {
namespace {

// Either part stays empty when its read fails, which the size checks in the test catch.
struct IconPixels {
    std::vector<uint32_t> colour;
    std::vector<bool> maskSet;
};

// Reads both bitmaps of an icon back, rows top first.
IconPixels ReadIcon(HICON icon, int width, int height) {
    IconPixels out;
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return out;
    HDC screen = GetDC(nullptr);

    BITMAPINFO colourInfo{};
    colourInfo.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    colourInfo.bmiHeader.biWidth = width;
    // A negative height asks GetDIBits for top-down rows; with a positive one the bottom row would
    // come first.
    colourInfo.bmiHeader.biHeight = -height;
    colourInfo.bmiHeader.biPlanes = 1;
    colourInfo.bmiHeader.biBitCount = 32;
    colourInfo.bmiHeader.biCompression = BI_RGB;
    out.colour.resize(static_cast<size_t>(width) * height);
    if (GetDIBits(screen, info.hbmColor, 0, height, out.colour.data(), &colourInfo,
                  DIB_RGB_COLORS) != height) {
        out.colour.clear();
    }

    // BITMAPINFO has room for one colour, but GetDIBits writes a table of two for a 1-bit image,
    // hence a struct with both slots.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
    } maskInfo{};
    maskInfo.header.biSize = sizeof(BITMAPINFOHEADER);
    maskInfo.header.biWidth = width;
    maskInfo.header.biHeight = -height;
    maskInfo.header.biPlanes = 1;
    maskInfo.header.biBitCount = 1;
    maskInfo.header.biCompression = BI_RGB;
    // Rows of a 1-bit image are padded to 4 bytes: a width of 17 gives (17 + 31) / 32 * 4 = 4.
    const size_t stride = (static_cast<size_t>(width) + 31) / 32 * 4;
    std::vector<uint8_t> bits(stride * height);
    if (GetDIBits(screen, info.hbmMask, 0, height, bits.data(),
                  reinterpret_cast<BITMAPINFO*>(&maskInfo), DIB_RGB_COLORS) == height) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The leftmost pixel is the top bit: x = 16 is byte 2, bit 0x80.
                out.maskSet.push_back((bits[y * stride + x / 8] & (0x80 >> (x % 8))) != 0);
            }
        }
    }
    ReleaseDC(nullptr, screen);
    // GetIconInfo hands out copies of the bitmaps, which the caller has to delete.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return out;
}

TEST(SurfaceIcon, TheIconHoldsTheSurfaceWithStraightAlphaAndAMaskOfItsHoles) {
    struct PixelCase {
        uint32_t premultiplied;
        uint32_t straight;
    };
    // Straight is channel * 255 / alpha, rounded: in 0x40102030 red 16 * 255 / 64 = 63.75 gives
    // 0x40, green 127.5 gives 0x80 and blue 191.25 gives 0xBF.
    const std::vector<PixelCase> cases = {
        {0xFF102030, 0xFF102030},  // opaque: as it is
        {0x80404040, 0x80808080},  // half: doubled
        {0x80000080, 0x800000FF},  // rounded, then held at 255
        {0x40102030, 0x404080BF},  // each channel rounded on its own
        {0x01010101, 0x01FFFFFF},  // the faintest alpha
        {0x7F7F0000, 0x7FFF0000},
        {0x00000000, 0x00000000},  // a hole
    };
    // 17 wide: the mask's rows are padded, and one row spills past 16 bits.
    Surface image(17, 2, 0xFF000000);
    for (size_t i = 0; i < cases.size(); ++i) image.at(static_cast<int>(i), 0) = cases[i].premultiplied;
    image.at(16, 1) = 0;

    HICON icon = IconFromSurface(image);
    ASSERT_NE(icon, nullptr);
    const IconPixels read = ReadIcon(icon, 17, 2);
    DestroyIcon(icon);
    ASSERT_EQ(read.colour.size(), 34u);
    ASSERT_EQ(read.maskSet.size(), 34u);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(read.colour[i], cases[i].straight) << "pixel " << i;
        EXPECT_EQ(read.maskSet[i], (cases[i].premultiplied >> 24) == 0) << "pixel " << i;
    }
    for (int x = static_cast<int>(cases.size()); x < 17; ++x) {
        EXPECT_EQ(read.colour[x], 0xFF000000u) << x;
        EXPECT_FALSE(read.maskSet[x]) << x;
    }
    EXPECT_TRUE(read.maskSet[17 + 16]);
    EXPECT_FALSE(read.maskSet[17 + 15]);
}

TEST(SurfaceIcon, NoIconFromAnEmptySurface) { EXPECT_EQ(IconFromSurface(Surface()), nullptr); }

}  // namespace
}  // namespace ostrel
