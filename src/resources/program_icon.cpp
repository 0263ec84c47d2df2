#include "resources/program_icon.h"

#include <cstdint>

namespace ostrel {

namespace {

// Each pixel is sampled on a 4 x 4 grid, which smooths the disc's edge well enough
// for icon sizes.
constexpr int kSamples = 4;

struct Bar {
    double left, right, top;
};
constexpr Bar kBars[] = {{0.25, 0.37, 0.52}, {0.44, 0.56, 0.30}, {0.63, 0.75, 0.42}};
constexpr double kBarBottom = 0.74;
constexpr double kRadius = 0.47;

struct Sample {
    double a = 0, r = 0, g = 0, b = 0;  // premultiplied, 0..1
};

Sample Shade(double u, double v) {
    const double du = u - 0.5, dv = v - 0.5;
    if (du * du + dv * dv > kRadius * kRadius) return {};
    for (const Bar& bar : kBars) {
        if (u >= bar.left && u < bar.right && v >= bar.top && v < kBarBottom) {
            return {1, 1, 1, 1};
        }
    }
    return {1, 0x15 / 255.0, 0x65 / 255.0, 0xC0 / 255.0};
}

uint32_t ToPixel(const Sample& s) {
    auto byte = [](double x) { return static_cast<uint32_t>(x * 255.0 + 0.5); };
    return byte(s.a) << 24 | byte(s.r) << 16 | byte(s.g) << 8 | byte(s.b);
}

}  // namespace

Surface ProgramIcon(int size) {
    Surface icon(size, size);
    const double step = 1.0 / (size * kSamples);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            Sample sum;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Sample s = Shade((x * kSamples + sx + 0.5) * step,
                                           (y * kSamples + sy + 0.5) * step);
                    sum.a += s.a, sum.r += s.r, sum.g += s.g, sum.b += s.b;
                }
            }
            constexpr double n = kSamples * kSamples;
            icon.at(x, y) = ToPixel({sum.a / n, sum.r / n, sum.g / n, sum.b / n});
        }
    }
    return icon;
}

}  // namespace ostrel
