#include "base/bitmap_alpha.h"

namespace ostrel {
namespace {

uint32_t Premultiply(uint32_t pixel, uint32_t alpha) {
    const uint32_t r = (pixel >> 16) & 0xFFu;
    const uint32_t g = (pixel >> 8) & 0xFFu;
    const uint32_t b = pixel & 0xFFu;
    return (alpha << 24) | ((r * alpha / 255) << 16) | ((g * alpha / 255) << 8) | (b * alpha / 255);
}

// The key has red in its low byte while a pixel read as a number has blue
// there, so this comparison exchanges red and blue; keys whose red equals
// their blue are unaffected. Skins rely on this, so it stays.
uint32_t AlphaFromKey(uint32_t pixel, int32_t key) {
    if (key == -1) return 255;
    return (pixel & 0x00FFFFFFu) == (static_cast<uint32_t>(key) & 0x00FFFFFFu) ? 0 : 255;
}

// Index k counts pixels in bottom-up memory order with the image's row
// length; the same index is taken in the mask's own bottom-up layout.
bool MaskPixelAt(const Surface& mask, size_t k, uint32_t& value) {
    const size_t maskWidth = static_cast<size_t>(mask.width);
    const size_t maskHeight = static_cast<size_t>(mask.height);
    if (k >= maskWidth * maskHeight) return false;
    const size_t rowFromBottom = k / maskWidth;
    const int y = static_cast<int>(maskHeight - 1 - rowFromBottom);
    value = mask.at(static_cast<int>(k % maskWidth), y);
    return true;
}

}  // namespace

Surface CopyToDib32(const Surface& source) {
    if (source.empty()) return Surface();
    Surface copy(source.width, source.height);
    CopySurface(copy, Point{0, 0}, source, Rect{0, 0, source.width, source.height});
    return copy;
}

Surface ApplyAlphaKey(const Surface* mask, const Surface& image, int32_t key) {
    Surface result = CopyToDib32(image);
    if (result.empty()) return result;
    Surface maskCopy;
    if (mask != nullptr) maskCopy = CopyToDib32(*mask);
    const bool useMask = !maskCopy.empty();
    const size_t w = static_cast<size_t>(result.width);
    for (int y = 0; y < result.height; ++y) {
        const size_t rowFromBottom = static_cast<size_t>(result.height - 1 - y);
        uint32_t* row = result.row(y);
        for (int x = 0; x < result.width; ++x) {
            uint32_t alpha = 255;
            uint32_t maskPixel = 0;
            if (useMask) {
                if (MaskPixelAt(maskCopy, rowFromBottom * w + static_cast<size_t>(x), maskPixel)) {
                    alpha = maskPixel & 0xFFu;
                }
            } else {
                alpha = AlphaFromKey(row[x], key);
            }
            row[x] = Premultiply(row[x], alpha);
        }
    }
    return result;
}

}  // namespace ostrel
