// What the Qt window does with every pushed frame: the copy into an image,
// the window alpha and the shape that cuts the holes, for a frame of the
// Default skin's size with a transparent border; and a whole push with its
// paint, of a full frame and of a buttons-only frame's area.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>

#include "platform/qt/layered_frame.h"
#include "platform/qt/qt_main_window.h"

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

void Push(benchmark::State& state, bool area) {
    QtMainWindow window;
    Surface frame = DefaultSizedFrame();
    window.Resize({frame.width, frame.height});
    window.ShowWithoutActivation();
    window.PushFrame(frame, 255);
    QCoreApplication::processEvents();
    // The four buttons of the Default skin's title row.
    const Rect buttons{144, 7, 220, 23};
    uint32_t shade = 0;
    for (auto _ : state) {
        frame.at(150, 10) = 0xFF000000u | ++shade;
        if (area) {
            window.PushFrameArea(frame, 255, buttons);
        } else {
            window.PushFrame(frame, 255);
        }
        QCoreApplication::processEvents();
    }
}

void BM_PushFullFrame(benchmark::State& state) { Push(state, false); }
BENCHMARK(BM_PushFullFrame)->Unit(benchmark::kMicrosecond);

void BM_PushButtonsArea(benchmark::State& state) { Push(state, true); }
BENCHMARK(BM_PushButtonsArea)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel
