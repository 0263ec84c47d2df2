#include <benchmark/benchmark.h>

#include "base/bitmap_alpha.h"
#include "base/surface.h"

namespace ostrel {
namespace {

// A 300 x 200 background with a stripe of key colour, as skins often have.
Surface Background() {
    Surface s(300, 200, 0xFF336699u);
    for (int x = 0; x < 300; ++x) s.at(x, 100) = 0xFFFF00FFu;
    return s;
}

// Done once per skin load.
void BM_ApplyAlphaKeyBackground(benchmark::State& state) {
    const Surface image = Background();
    for (auto _ : state) benchmark::DoNotOptimize(ApplyAlphaKey(nullptr, image, 255 + 255 * 65536));
}
BENCHMARK(BM_ApplyAlphaKeyBackground);

// Done every full frame.
void BM_CopyBackground(benchmark::State& state) {
    const Surface image = Background();
    Surface frame(300, 200);
    for (auto _ : state) {
        CopySurface(frame, Point{0, 0}, image, Rect{0, 0, 300, 200});
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_CopyBackground);

// A keyed 11-digit strip cell drawn per character of a label.
void BM_CopyKeyedCell(benchmark::State& state) {
    const Surface strip(110, 16, 0xFF00FF00u);
    Surface frame(300, 200);
    for (auto _ : state) {
        CopySurfaceKeyed(frame, Point{20, 20}, strip, Rect{30, 0, 40, 16}, 0xFF000000u);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_CopyKeyedCell);

}  // namespace
}  // namespace ostrel
