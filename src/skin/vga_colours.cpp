/*
 * Reduces an image in place to sixteen fixed colours. Each pixel that is not fully transparent has
 * its premultiplied colour scaled back to full strength, is matched to the table entry at the
 * smallest squared RGB distance, and is then multiplied by its own alpha again. The alpha byte
 * passes through unchanged.
 */
#include "skin/vga_colours.h"

#include <algorithm>
#include <array>

namespace ostrel {
namespace {

constexpr std::array<uint32_t, 16> kVgaColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

int Channel(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFFu); }

uint32_t NearestVga(uint32_t rgb) {
    uint32_t best = kVgaColours[0];
    int bestDistance = -1;
    for (uint32_t colour : kVgaColours) {
        int distance = 0;
        for (int shift : {16, 8, 0}) {
            const int d = Channel(rgb, shift) - Channel(colour, shift);
            distance += d * d;
        }
        // The strict comparison keeps the earlier table entry on a tie: 0x400000 lies 4096 from
        // both black and 0x800000 and becomes black.
        if (bestDistance < 0 || distance < bestDistance) {
            best = colour;
            bestDistance = distance;
        }
    }
    return best;
}

// Colours are compared unpremultiplied, so a faint pixel keeps its hue.
uint32_t Unpremultiplied(uint32_t pixel, uint32_t alpha) {
    uint32_t rgb = 0;
    for (int shift : {16, 8, 0}) {
        const uint32_t c =
            std::min<uint32_t>(255, (((pixel >> shift) & 0xFFu) * 255 + alpha / 2) / alpha);
        rgb |= c << shift;
    }
    return rgb;
}

uint32_t Premultiplied(uint32_t rgb, uint32_t alpha) {
    uint32_t pixel = alpha << 24;
    for (int shift : {16, 8, 0}) pixel |= (((rgb >> shift) & 0xFFu) * alpha / 255) << shift;
    return pixel;
}

}  // namespace

void ReduceToVgaColours(Surface& image) {
    for (uint32_t& pixel : image.pixels) {
        const uint32_t alpha = pixel >> 24;
        // Skipping zero alpha also keeps Unpremultiplied from dividing by zero.
        if (alpha == 0) continue;
        pixel = Premultiplied(NearestVga(Unpremultiplied(pixel, alpha)), alpha);
    }
}

}  // namespace ostrel
