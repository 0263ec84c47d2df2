// Frame composition on the real canvas, for the golden fixture skin and every
// skin file shipped in skin/, with every history full: the frame of a sampling
// tick that redraws, drawing again only what changed (BM_Redraw), the same
// with only the processor and network values and the clock moving, as on an
// idle desktop (BM_IdleRedraw; for the Default skin also 500 ms apart,
// BM_IdleRedrawSpaced), the frame drawn whole from its background
// (BM_FullFrame), and the buttons-only frame of the UI poll. Each frame the histories move on by one and the clock
// by a second, as between two redraws, so graphs and labels change as they do
// on screen while captions, names and totals stay. Besides the time it
// reports the heap allocations per frame and the elements drawn. The
// application object comes from the Qt benchmarks' own main.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "metrics/metric_store.h"
#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/posix_file_system.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_font_provider.h"
#include "platform/qt/qt_image_decoder.h"
#include "render/frame_compositor.h"
#include "render/frame_inputs.h"
#include "render/graph_painter.h"
#include "skin/element_loaders.h"
#include "skin/skin_document.h"

#include "allocation_counter.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(__FILE__).parent_path().parent_path();

// Values that make every element draw: rising and falling histories, one
// interface, drive C, a charging battery.
void FillStore(MetricStore& store) {
    InitMetricStore(store);
    for (int k = 0; k < HistoryLength; ++k) {
        const double wave = 50 + 45 * std::sin(k / 9.0);
        store.cpuHistory[k] = static_cast<int32_t>(wave);
        for (ProcessorCounter& counter : store.processorCounters) counter.history[k] = 100 - wave;
        store.physicalUsedHistory[k] = wave;
        store.pagefileUsedHistory[k] = wave / 2;
        store.virtualUsedHistory[k] = wave / 3;
        store.batteryHistory[k] = 77;
    }
    store.physicalTotal = 16e9;
    store.physicalAvail = 7e9;
    store.pagefileTotal = 20e9;
    store.pagefileAvail = 9e9;
    InterfaceSlot& slot = store.interfaces[0];
    slot.selected = slot.present = slot.displayed = slot.number = slot.selectedOrdinal = 1;
    slot.description = "eth0";
    slot.ipAddress = 192 + (168 << 8) + (5 << 24);
    slot.operStatus = 1;
    slot.upMax = 204800;
    slot.downMax = 1024000;
    for (int k = 0; k < HistoryLength; ++k) {
        slot.upHistory[k] = 1000.0 * (k % 200);
        slot.downHistory[k] = 5000.0 * (k % 180);
    }
    DriveSlot& drive = store.drives[2];
    drive.selected = drive.present = drive.number = 1;
    drive.letter = std::string(1, 'C');
    drive.totalBytes = 500e9;
    drive.freeBytes = 180e9;
    drive.usedPercent = 64;
    store.diskBytesPerSec = 4096;
    store.powerStatus.ACLineStatus = 1;
    store.powerStatus.BatteryFlag = 8;
    store.localTime = LocalTime{2008, 2, 4, 14, 9, 5, 3, 0};
    store.userName = "ostrel";
    store.computerName = "desk";
}

// The Qt canvas, except that it never lets a line graph move its pixels
// along: the cost of drawing those lines again, for comparison.
class LinesDrawnCanvas final : public Canvas {
public:
    explicit LinesDrawnCanvas(std::unique_ptr<Canvas> canvas) : canvas_(std::move(canvas)) {}
    void SetSmoothingMode(SmoothingMode mode) override { canvas_->SetSmoothingMode(mode); }
    SmoothingMode GetSmoothingMode() const override { return canvas_->GetSmoothingMode(); }
    void SetTextRenderingHint(TextRenderingHint hint) override { canvas_->SetTextRenderingHint(hint); }
    TextRenderingHint GetTextRenderingHint() const override { return canvas_->GetTextRenderingHint(); }
    void SetTransform(const Matrix& world) override { canvas_->SetTransform(world); }
    void ResetTransform() override { canvas_->ResetTransform(); }
    void SetClip(const Rect& clip) override { canvas_->SetClip(clip); }
    void ResetClip() override { canvas_->ResetClip(); }
    void DrawLine(const Pen& pen, Point from, Point to) override { canvas_->DrawLine(pen, from, to); }
    void DrawLines(const Pen& pen, std::span<const Point> points) override {
        canvas_->DrawLines(pen, points);
    }
    void FillPolygon(const SolidBrush& brush, std::span<const PointF> points) override {
        canvas_->FillPolygon(brush, points);
    }
    void FillEllipse(const SolidBrush& brush, float x, float y, float w, float h) override {
        canvas_->FillEllipse(brush, x, y, w, h);
    }
    void FillRectangle(const SolidBrush& brush, float x, float y, float w, float h) override {
        canvas_->FillRectangle(brush, x, y, w, h);
    }
    float MeasureText(const Font& font, std::string_view text) override {
        return canvas_->MeasureText(font, text);
    }
    void DrawText(const Font& font, const SolidBrush& brush, std::string_view text, float x,
                  float y) override {
        canvas_->DrawText(font, brush, text, x, y);
    }

private:
    std::unique_ptr<Canvas> canvas_;
};

class CanvasFactoryFor final : public CanvasFactory {
public:
    explicit CanvasFactoryFor(bool linesMove) : linesMove_(linesMove) {}
    std::unique_ptr<Canvas> CreateCanvas(Surface& target) override {
        std::unique_ptr<Canvas> canvas = QtCanvasFactory().CreateCanvas(target);
        if (!canvas || linesMove_) return canvas;
        return std::make_unique<LinesDrawnCanvas>(std::move(canvas));
    }

private:
    bool linesMove_;
};

// One skin built from its skin.ini, with its back buffer, ready to compose.
struct ComposedSkin {
    explicit ComposedSkin(const fs::path& ini, bool linesMove = true) : canvases(linesMove) {
        fonts = std::make_unique<QtFontProvider>();
        SkinDocument document;
        ReadSkinDocument(document, files, codec, ini.string());
        SkinBuildContext context{document,
                                 SkinFolderTree{files, ini.parent_path().parent_path().string() + "/"},
                                 decoder,
                                 *fonts,
                                 caches,
                                 StandardElementLoaders()};
        skin = BuildSkin(context, ini.string());
        ReleaseSkinDocument(document);
        if (skin) CreateBackBuffer(buffer, skin->background.image, canvases);
        FillStore(*store);
    }
    ~ComposedSkin() {
        ReleaseBackBuffer(buffer);
        ReleaseSkin(std::move(skin), caches);
    }

    bool ready() const { return skin && buffer.canvas; }
    FrameDamage Compose(ComposeMode mode) {
        return DrawFrame(buffer, *skin, *store, 2, skin->config.cycle, mode);
    }
    // What the samplers change between two redraws: with `idle`, as on an
    // idle desktop, only the processor and network histories and the clock
    // (memory, swap and the drives stay); otherwise the memory's too.
    void NextValues(bool idle = false) {
        MetricStore& s = *store;
        s.cpuHistoryIndex = NextHistoryIndex(s.cpuHistoryIndex);
        if (!idle) s.memoryHistoryIndex = NextHistoryIndex(s.memoryHistoryIndex);
        for (ProcessorCounter& counter : s.processorCounters) {
            counter.historyIndex = NextHistoryIndex(counter.historyIndex);
        }
        InterfaceSlot& slot = s.interfaces[0];
        slot.historyIndex = NextHistoryIndex(slot.historyIndex);
        s.localTime.second = static_cast<uint16_t>((s.localTime.second + 1) % 60);
    }

    PosixFileSystem files;
    IconvTextCodec codec;
    QtImageDecoder decoder;
    std::unique_ptr<QtFontProvider> fonts;
    CanvasFactoryFor canvases;
    SkinCaches caches;
    std::unique_ptr<Skin> skin;
    BackBuffer buffer;
    std::unique_ptr<MetricStore> store = std::make_unique<MetricStore>();
};

// How a frame is drawn: whole forgets what the pixels hold first.
enum class Drawing { Changed, Idle, IdleLinesDrawn, Whole, ButtonsOnly };

// With `spacing`, the frames come that far apart as in the running program,
// which then finds its caches cold and the processor woken from idle.
void Frame(benchmark::State& state, const fs::path& ini, Drawing drawing,
           std::chrono::milliseconds spacing = std::chrono::milliseconds(0)) {
    const ComposeMode mode = drawing == Drawing::ButtonsOnly ? ComposeMode::ButtonsOnly
                                                             : ComposeMode::Full;
    ComposedSkin composed(ini, drawing != Drawing::IdleLinesDrawn);
    if (!composed.ready()) {
        state.SkipWithError("the skin does not build");
        return;
    }
    const bool idle = drawing == Drawing::Idle || drawing == Drawing::IdleLinesDrawn;
    // A first round fills the glyph and width caches as the first seconds on
    // screen do.
    for (int k = 0; k < 120; ++k) {
        composed.NextValues();
        composed.Compose(mode);
    }
    long frames = 0;
    long drawn = 0;
    long moved = 0;
    ResetAllocationCount();
    for (auto _ : state) {
        if (spacing.count() > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(spacing);
            state.ResumeTiming();
        }
        composed.NextValues(idle);
        if (drawing == Drawing::Whole) composed.buffer.drawnKnown = false;
        StartCountingAllocations();
        const FrameDamage damage = composed.Compose(mode);
        drawn += damage.drawnElements;
        moved += damage.scrolled;
        StopCountingAllocations();
        benchmark::DoNotOptimize(composed.buffer.frame.pixels.data());
        ++frames;
    }
    state.counters["elements"] = static_cast<double>(composed.skin->drawOrder.size());
    state.counters["drawn_per_frame"] = frames > 0 ? static_cast<double>(drawn) / frames : 0;
    state.counters["moved_per_frame"] = frames > 0 ? static_cast<double>(moved) / frames : 0;
    state.counters["allocs_per_frame"] = CountedAllocationsPer(frames);
}

// Reading every element's inputs, which every full frame takes to know what
// it must draw again.
void InputsKey(benchmark::State& state, const fs::path& ini) {
    ComposedSkin composed(ini);
    if (!composed.ready()) {
        state.SkipWithError("the skin does not build");
        return;
    }
    std::string text;
    GraphValues values;
    for (auto _ : state) {
        composed.NextValues();
        uint64_t keys = 0;
        for (const ElementHeader* element : composed.skin->drawOrder) {
            keys ^= ReadElementInputs(*element, *composed.skin, *composed.store, 2, text, values).key;
        }
        benchmark::DoNotOptimize(keys);
    }
}

const fs::path kGolden = kSourceRoot / "tests/fixtures/golden_skin/skin/Golden/skin.ini";

// Every skin file of the shipped skins, in name order.
std::vector<fs::path> ShippedSkinFiles() {
    std::vector<fs::path> files;
    for (const auto& folder : fs::directory_iterator(kSourceRoot / "skin")) {
        if (!folder.is_directory()) continue;
        for (const auto& file : fs::directory_iterator(folder.path())) {
            if (file.path().extension() == ".ini") files.push_back(file.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Golden/skin.ini as "Golden", Clock/night.ini as "Clock/night".
std::string SkinLabel(const fs::path& ini) {
    std::string label = ini.parent_path().filename().string();
    // Appended piece by piece: GCC 12 wrongly warns about "/" + string here.
    if (ini.filename() != "skin.ini") label.append(1, '/').append(ini.stem().string());
    return label;
}

// Line graphs standing alone, which move their pixels along.
const fs::path kScroll = kSourceRoot / "tests/fixtures/scroll_skin/skin/Scroll/skin.ini";

int RegisterFrames() {
    std::vector<fs::path> skins{kGolden};
    for (const fs::path& ini : ShippedSkinFiles()) skins.push_back(ini);
    benchmark::RegisterBenchmark("BM_IdleRedraw/Scroll", [](benchmark::State& state) {
        Frame(state, kScroll, Drawing::Idle);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_IdleRedrawLinesDrawn/Scroll", [](benchmark::State& state) {
        Frame(state, kScroll, Drawing::IdleLinesDrawn);
    })->Unit(benchmark::kMicrosecond);
    for (const fs::path& ini : skins) {
        const std::string label = SkinLabel(ini);
        benchmark::RegisterBenchmark(("BM_Redraw/" + label).c_str(), [ini](benchmark::State& state) {
            Frame(state, ini, Drawing::Changed);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_IdleRedraw/" + label).c_str(), [ini](benchmark::State& state) {
            Frame(state, ini, Drawing::Idle);
        })->Unit(benchmark::kMicrosecond);
        if (label == "Default") {
            // The Default skin's redraws 500 ms apart, as on screen.
            benchmark::RegisterBenchmark("BM_IdleRedrawSpaced/Default", [ini](benchmark::State& state) {
                Frame(state, ini, Drawing::Idle, std::chrono::milliseconds(500));
            })->Unit(benchmark::kMicrosecond)->Iterations(30);
        }
        benchmark::RegisterBenchmark(("BM_FullFrame/" + label).c_str(), [ini](benchmark::State& state) {
            Frame(state, ini, Drawing::Whole);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_ButtonsOnly/" + label).c_str(), [ini](benchmark::State& state) {
            Frame(state, ini, Drawing::ButtonsOnly);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_ElementInputs/" + label).c_str(),
                                     [ini](benchmark::State& state) { InputsKey(state, ini); })
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}
const int registered = RegisterFrames();

}  // namespace
}  // namespace ostrel
