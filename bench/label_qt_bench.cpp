// One typical label formatted and drawn per iteration, on the real canvas.
#include <benchmark/benchmark.h>

#include <memory>

#include "render/label_content.h"
#include "render/label_painter.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_font_provider.h"
#include "skin/font_cache.h"
#include "skin/skin.h"

namespace ostrel {
namespace {

// Used memory comes out as total less available, 8 GiB - 6.5 GiB = 1.5 GiB. The processor index
// and the filled history cell must agree: index 1 selects the cell that holds 37.
std::unique_ptr<MetricStore> SampledStore() {
    auto store = std::make_unique<MetricStore>();
    InitMetricStore(*store);
    store->physicalTotal = 8.0 * 1073741824.0;
    store->physicalAvail = 6.5 * 1073741824.0;
    store->cpuHistoryIndex = 1;
    store->cpuHistory[1] = 37;
    return store;
}

// "1.5G" in the default face, right-aligned.
void BM_MemoryLabelInFont(benchmark::State& state) {
    const auto store = SampledStore();
    QtFontProvider fonts;
    SkinFont font;
    font.font = fonts.CreateFont("ＭＳ Ｐゴシック", 9, 0).font;
    LabelElement label;
    label.function = FunctionCode::MemoryUsed;
    label.unit = UnitCode::Auto;
    // The automatic unit supplies the G and the format the B after it, so 1.5 GiB reads "Mem
    // 1.5GB".
    label.format = "Mem {#.#}B";
    label.alignment = LabelAlignment::Right;
    label.x = 100;
    label.y = 4;
    // The label keeps a plain pointer to the local font, which therefore has to live until the
    // last draw.
    label.font = &font;
    label.brush = SolidBrush{0xFE000000u};
    label.quality = LabelQuality::Antialiased;
    Surface frame(120, 24);
    const auto canvas = QtCanvasFactory().CreateCanvas(frame);
    // Nothing clears the frame between iterations, so each label is drawn over the one before and
    // the time holds no cost of wiping the surface.
    for (auto _ : state) {
        DrawLabel(label, *store, SkinConfig{}, frame, *canvas);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_MemoryLabelInFont);

// "37" from an 11-cell strip with a percent unit image.
void BM_CpuLabelInBitmapFont(benchmark::State& state) {
    const auto store = SampledStore();
    // Eleven cells of 8 pixels make the strip 88 wide; the unit image below has the size of one
    // cell.
    const Surface strip(11 * 8, 12, 0xFF20C020u);
    const Surface percent(8, 12, 0xFF20C020u);
    LabelElement label;
    label.function = FunctionCode::CpuUsage;
    label.style = LabelStyle::Bitmap;
    label.selector = -1;
    label.format = "{#}";
    label.fontStrip = &strip;
    // Only the first of the four unit slots is filled. Strip and image are borrowed by address and
    // must outlive the loop.
    label.unitImages = {&percent, nullptr, nullptr, nullptr};
    Surface frame(120, 24);
    const auto canvas = QtCanvasFactory().CreateCanvas(frame);
    for (auto _ : state) {
        DrawLabel(label, *store, SkinConfig{}, frame, *canvas);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_CpuLabelInBitmapFont);

}  // namespace
}  // namespace ostrel
