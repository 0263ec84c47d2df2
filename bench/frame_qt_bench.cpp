// Frame composition on the real canvas: the full frame of every sampling tick
// that redraws, and the buttons-only frame of the UI poll, for the golden
// fixture skin and the shipped Default skin, with every history full. The
// application object comes from the Qt benchmarks' own main.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "metrics/metric_store.h"
#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/posix_file_system.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_font_provider.h"
#include "platform/qt/qt_image_decoder.h"
#include "render/frame_compositor.h"
#include "skin/element_loaders.h"
#include "skin/skin_document.h"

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

// One skin built from its skin.ini, with its back buffer, ready to compose.
struct ComposedSkin {
    explicit ComposedSkin(const fs::path& ini) {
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
    void Compose(ComposeMode mode) {
        DrawFrame(buffer, *skin, *store, 2, skin->config.cycle, mode);
    }

    PosixFileSystem files;
    IconvTextCodec codec;
    QtImageDecoder decoder;
    std::unique_ptr<QtFontProvider> fonts;
    QtCanvasFactory canvases;
    SkinCaches caches;
    std::unique_ptr<Skin> skin;
    BackBuffer buffer;
    std::unique_ptr<MetricStore> store = std::make_unique<MetricStore>();
};

void Frame(benchmark::State& state, const fs::path& ini, ComposeMode mode) {
    ComposedSkin composed(ini);
    if (!composed.ready()) {
        state.SkipWithError("the skin does not build");
        return;
    }
    for (auto _ : state) {
        composed.Compose(mode);
        benchmark::DoNotOptimize(composed.buffer.frame.pixels.data());
    }
    state.counters["elements"] = static_cast<double>(composed.skin->drawOrder.size());
}

const fs::path kGolden = kSourceRoot / "tests/fixtures/golden_skin/skin/Golden/skin.ini";
const fs::path kDefault = kSourceRoot / "skin/Default/skin.ini";

void BM_GoldenFullFrame(benchmark::State& state) { Frame(state, kGolden, ComposeMode::Full); }
void BM_GoldenButtonsOnly(benchmark::State& state) {
    Frame(state, kGolden, ComposeMode::ButtonsOnly);
}
void BM_DefaultFullFrame(benchmark::State& state) { Frame(state, kDefault, ComposeMode::Full); }
void BM_DefaultButtonsOnly(benchmark::State& state) {
    Frame(state, kDefault, ComposeMode::ButtonsOnly);
}
BENCHMARK(BM_GoldenFullFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GoldenButtonsOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DefaultFullFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DefaultButtonsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel
