// What the Qt window does with every pushed frame before it paints: the copy
// into an image, the window alpha and the shape that cuts the holes, for a
// frame of the Default skin's size with a transparent border.
#include <benchmark/benchmark.h>

#include <QImage>

#include "platform/qt/layered_frame.h"

namespace ostrel {
namespace {

Surface DefaultSizedFrame() {
    Surface frame(232, 332, 0xF01B2230u);
    for (int x = 0; x < frame.width; ++x) frame.at(x, 0) = frame.at(x, frame.height - 1) = 0;
    return frame;
}

void BM_CopySurfaceInto(benchmark::State& state) {
    const Surface frame = DefaultSizedFrame();
    QImage image;
    for (auto _ : state) {
        CopySurfaceInto(frame, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CopySurfaceInto)->Unit(benchmark::kMicrosecond);

void BM_WindowAlphaHalf(benchmark::State& state) {
    QImage image = ImageFromSurface(DefaultSizedFrame());
    for (auto _ : state) {
        ScaleByWindowAlpha(image, 127);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_WindowAlphaHalf)->Unit(benchmark::kMicrosecond);

void BM_AlphaMask(benchmark::State& state) {
    const QImage image = ImageFromSurface(DefaultSizedFrame());
    QImage mask;
    for (auto _ : state) {
        AlphaMaskInto(image, mask);
        benchmark::DoNotOptimize(mask.constBits());
    }
}
BENCHMARK(BM_AlphaMask)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel
