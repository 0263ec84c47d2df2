/*
 * Turns a percentage or a DPI into a scale, the scale into a target size, and a frame into pixels
 * of that size. Equal whole multiples in both directions repeat each source pixel as a block;
 * other sizes blend up to four neighbouring pixels. The caller's buffer must hold target.width *
 * target.height pixels, with no gap between rows.
 */
#include "platform/win32/frame_scaling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ostrel {
namespace {

constexpr double kBaseDpi = 96.0;

int Channel(uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

// One source column or row for each target one: the two neighbours and the
// weight of the second, in 1/256.
struct Tap {
    int first = 0;
    int second = 0;
    int weight = 0;
};

// Going from 2 pixels to 3, the positions are 0 (clamped from -0.17), 0.5 and 1 (clamped from
// 1.17). The middle one mixes pixels 0 and 1 with weight 128; the last names pixel 1 twice, with
// weight 0.
std::vector<Tap> Taps(int sourceLength, int targetLength) {
    std::vector<Tap> taps(static_cast<size_t>(targetLength));
    const double ratio = static_cast<double>(sourceLength) / targetLength;
    for (int t = 0; t < targetLength; ++t) {
        // Pixel centres meet pixel centres; the edges repeat the edge pixel.
        const double at = std::clamp((t + 0.5) * ratio - 0.5, 0.0, sourceLength - 1.0);
        const int first = static_cast<int>(at);
        taps[static_cast<size_t>(t)] = {first, std::min(first + 1, sourceLength - 1),
                                        static_cast<int>(std::lround((at - first) * 256))};
    }
    return taps;
}

// Adding 128 before the shift rounds to nearest: 100 and 200 at weight 64 give 32128 >> 8, which
// is 125. A weight of 256 is possible after rounding and gives exactly `b`.
uint32_t Mix(uint32_t a, uint32_t b, int weight) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int mixed =
            (Channel(a, shift) * (256 - weight) + Channel(b, shift) * weight + 128) >> 8;
        out |= static_cast<uint32_t>(mixed) << shift;
    }
    return out;
}

// Needs a target that is a whole multiple of the frame, or the block sizes could be 0. At three
// times the width, target columns 0 to 2 all read source column 0.
void ScaleNearest(const Surface& frame, Size target, uint32_t* pixels) {
    const int blockX = target.width / frame.width;
    const int blockY = target.height / frame.height;
    for (int y = 0; y < target.height; ++y) {
        const uint32_t* source = frame.row(y / blockY);
        uint32_t* out = pixels + static_cast<size_t>(y) * target.width;
        for (int x = 0; x < target.width; ++x) out[x] = source[x / blockX];
    }
}

void ScaleBilinear(const Surface& frame, Size target, uint32_t* pixels) {
    const std::vector<Tap> columns = Taps(frame.width, target.width);
    const std::vector<Tap> rows = Taps(frame.height, target.height);
    for (int y = 0; y < target.height; ++y) {
        const Tap& row = rows[static_cast<size_t>(y)];
        const uint32_t* upper = frame.row(row.first);
        const uint32_t* lower = frame.row(row.second);
        uint32_t* out = pixels + static_cast<size_t>(y) * target.width;
        for (int x = 0; x < target.width; ++x) {
            const Tap& column = columns[static_cast<size_t>(x)];
            const uint32_t top = Mix(upper[column.first], upper[column.second], column.weight);
            const uint32_t bottom = Mix(lower[column.first], lower[column.second], column.weight);
            out[x] = Mix(top, bottom, row.weight);
        }
    }
}

}  // namespace

// A positive percentage wins over the DPI: 150 gives 1.5. Otherwise 144 DPI gives 1.5, and an
// unknown DPI of 0 gives 1.
double FrameScaleFactor(int32_t percent, unsigned dpi) {
    if (percent > 0) return percent / 100.0;
    return dpi == 0 ? 1.0 : dpi / kBaseDpi;
}

// Neither side drops below 1: 3 pixels at 0.1 round to 0 and become 1.
Size ScaledFrameSize(Size frame, double scale) {
    return {std::max(1, static_cast<int>(std::lround(frame.width * scale))),
            std::max(1, static_cast<int>(std::lround(frame.height * scale)))};
}

void ScaleFramePixels(const Surface& frame, Size target, uint32_t* pixels) {
    if (frame.empty() || target.width <= 0 || target.height <= 0) return;
    // 100 by 50 to 200 by 150 fails the last test, as the factors are 2 and 3, and is blended. So
    // is shrinking, where the remainder is not 0.
    const bool wholeMultiple = target.width % frame.width == 0 &&
                               target.height % frame.height == 0 &&
                               target.width / frame.width == target.height / frame.height;
    if (wholeMultiple) {
        ScaleNearest(frame, target, pixels);
    } else {
        ScaleBilinear(frame, target, pixels);
    }
}

}  // namespace ostrel
