/*
 * Makes an icon out of a premultiplied ARGB surface. ColourBitmap holds the pixels with the
 * premultiplication undone, MaskBitmap holds one bit per pixel taken from the alpha, and
 * IconFromSurface joins the two and deletes both bitmaps afterwards, whether or not an icon came
 * out.
 */
#include "platform/win32/surface_icon.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace ostrel {
namespace {

uint32_t StraightChannel(uint32_t channel, uint32_t alpha) {
    // Adding half of alpha rounds to the nearest value: channel 64 at alpha 128 gives (16320 + 64)
    // / 128 = 128. Alpha must not be 0, which StraightPixel sees to.
    const uint32_t value = (channel * 255 + alpha / 2) / alpha;
    // A channel larger than its alpha is not valid premultiplied colour and would overflow into
    // the neighbouring channel: 200 at alpha 100 gives 510, held to 255.
    return value > 255 ? 255 : value;
}

// Premultiplied ARGB to the straight ARGB of an icon's colour bitmap.
uint32_t StraightPixel(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    if (alpha == 255) return pixel;
    return alpha << 24 | StraightChannel((pixel >> 16) & 0xFF, alpha) << 16 |
           StraightChannel((pixel >> 8) & 0xFF, alpha) << 8 | StraightChannel(pixel & 0xFF, alpha);
}

HBITMAP ColourBitmap(const Surface& image) {
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof(header);
    header.bV5Width = image.width;
    header.bV5Height = -image.height;  // rows top first, as the surface has them
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<const BITMAPINFO*>(&header),
                                      DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (bitmap == nullptr) return nullptr;
    // The pixel memory belongs to the bitmap and goes with it, so it is not freed separately.
    auto* out = static_cast<uint32_t*>(bits);
    // Rows of 32-bit pixels need no padding, so one index serves both sides. The surface must hold
    // no more than width times height pixels, which is all the bitmap has room for.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) out[i] = StraightPixel(image.pixels[i]);
    GdiFlush();
    return bitmap;
}

// A monochrome bitmap, rows padded to 16 bits as CreateBitmap takes them;
// a set bit keeps the screen as it is.
HBITMAP MaskBitmap(const Surface& image) {
    // The width is rounded up to whole 16-bit words, counted in bytes: 16 pixels take 2 bytes and
    // 20 pixels take 4.
    const std::size_t stride = (static_cast<std::size_t>(image.width) + 15) / 16 * 2;
    std::vector<uint8_t> bits(stride * static_cast<std::size_t>(image.height), 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if ((image.at(x, y) >> 24) != 0) continue;
            // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in the row's
            // second byte.
            bits[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) / 8] |=
                static_cast<uint8_t>(0x80 >> (x % 8));
        }
    }
    return CreateBitmap(image.width, image.height, 1, 1, bits.data());
}

}  // namespace

HICON__* IconFromSurface(const Surface& image) {
    if (image.empty()) return nullptr;
    HBITMAP colour = ColourBitmap(image);
    HBITMAP mask = MaskBitmap(image);
    HICON icon = nullptr;
    if (colour != nullptr && mask != nullptr) {
        ICONINFO info{};
        info.fIcon = TRUE;
        info.hbmMask = mask;
        info.hbmColor = colour;
        // The icon holds copies of both bitmaps.
        icon = CreateIconIndirect(&info);
    }
    // Either bitmap may exist without the other, so each is tested and deleted by itself.
    if (colour != nullptr) DeleteObject(colour);
    if (mask != nullptr) DeleteObject(mask);
    return icon;
}

}  // namespace ostrel
