// A whole skin built from a fuzzed "skin.ini": the document, the header
// sections and every element loader, over a skin folder of a few images; then
// a full and a buttons-only frame of its elements, with store values from the
// input. The input is the skin.ini, a NUL byte, the tick and the raw values.
#include <cstdint>
#include <memory>
#include <string>

#include "fakes/fake_canvas.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_font_provider.h"
#include "fakes/fake_image_decoder.h"
#include "fuzz_input.h"
#include "render/label_content.h"
#include "metrics/metric_store.h"
#include "metrics/sampling_cadence.h"
#include "platform/linux/iconv_text_codec.h"
#include "render/back_buffer.h"
#include "render/frame_compositor.h"
#include "skin/element_loaders.h"
#include "skin/skin.h"
#include "skin/skin_document.h"

using namespace ostrel;

namespace {

constexpr const char* kRoot = "/skins/";
constexpr const char* kIniPath = "/skins/Fuzzed/skin.ini";

// The folder the skin names its files in. Some files decode, one is garbage
// that the decoder refuses, one is an empty image, and one is an icon; a
// second skin sits beside it so names may climb out of the folder.
struct SkinWorld {
    test::FakeFileSystem files;
    test::FakeImageDecoder decoder;
    test::FakeFontProvider fonts;

    SkinWorld() {
        Image("/skins/Fuzzed/back.png", Surface(7, 5, 0xFF204060u));
        Image("/skins/Fuzzed/mask.png", Surface(7, 5, 0xFF808080u));
        Image("/skins/Fuzzed/Images/Digits.BMP", Surface(33, 4, 0x80402010u));
        Image("/skins/Fuzzed/one.png", Surface(1, 1, 0xFFFFFFFFu));
        Image("/skins/Fuzzed/wide.png", Surface(300, 2, 0xFF00FF00u));
        Image("/skins/Other/back.png", Surface(3, 3, 0xFF000000u));
        // The names of the test suite's golden skin, so its skin.ini seeds a
        // skin where every element finds its image.
        const struct {
            const char* name;
            int width, height;
        } golden[] = {{"cpu_levels.png", 80, 8}, {"weekdays.png", 8, 49}, {"link.png", 16, 8},
                      {"battery.png", 40, 8},    {"blink.png", 16, 8},    {"cpu_bar.png", 2, 12},
                      {"memory_bar.png", 30, 4}, {"disk_bar.png", 30, 4}, {"digits.png", 44, 6},
                      {"percent.png", 4, 6},     {"close.png", 8, 16},    {"next.png", 16, 8}};
        for (const auto& g : golden) {
            Image(std::string("/skins/Fuzzed/") + g.name, Surface(g.width, g.height, 0xC0806040u));
        }
        files.files["/skins/Fuzzed/garbage.png"] = "not an image";
        Image("/skins/Fuzzed/empty.png", Surface());
        files.files["/skins/Fuzzed/icon.ico"] = "icon";
        decoder.icons["/skins/Fuzzed/icon.ico"] = Surface(16, 16, 0xFFF01010u);
        files.files["/skins/Other/skin.ini"] = "[Background]\nBitmap=back.png\n";
        fonts.installed = {"DejaVu Sans", "IPAGothic"};
    }
    void Image(const std::string& path, const Surface& image) {
        files.files[path] = "image";
        decoder.files[path] = image;
    }
};

// Every element the drawing order names lies in its kind's array.
template <typename Element>
bool Holds(const std::vector<Element>& elements, const ElementHeader* header) {
    return !elements.empty() && header >= &elements.front() && header <= &elements.back();
}

void CheckSkin(const Skin& skin) {
    size_t total = skin.labels.size() + skin.pictures.size() + skin.graphs.size() +
                   skin.clocks.size() + skin.scales.size() + skin.buttons.size();
    fuzz::Require(skin.drawOrder.size() == total);
    for (const ElementHeader* header : skin.drawOrder) {
        fuzz::Require(Holds(skin.labels, header) || Holds(skin.pictures, header) ||
                      Holds(skin.graphs, header) || Holds(skin.clocks, header) ||
                      Holds(skin.scales, header) || Holds(skin.buttons, header));
    }
    if (skin.background.image) fuzz::Require(!skin.background.image->empty());
    fuzz::Require(skin.information.icon.empty() || skin.information.icon.width == 16);
}

// The values the elements show: whatever bits the input gives, NaN and
// infinities included, in the fields the elements read.
void FillStore(MetricStore& store, std::string_view values) {
    const auto real = [&values] { return fuzz::TakeRaw<double>(values); };
    const auto whole = [&values] { return fuzz::TakeRaw<int32_t>(values); };
    store.cpuHistoryIndex = 1;
    store.cpuHistory[1] = whole();
    // A few older entries too, for the graphs that draw the history.
    for (int k = 0; k < 4; ++k) store.cpuHistory[HistoryLength - 1 - k] = whole();
    store.processorCounters[0].historyIndex = 1;
    store.processorCounters[0].history[1] = real();
    store.memoryHistoryIndex = 1;
    store.physicalAvail = real();
    store.physicalTotal = real();
    store.physicalUsedHistory[1] = real();
    store.pagefileTotal = real();
    store.virtualUsedHistory[1] = real();
    store.diskBytesPerSec = real();
    store.diskReadBytesPerSec = real();
    store.batteryHistoryIndex = 1;
    store.batteryHistory[1] = whole();
    store.powerStatus.BatteryLifeTime = fuzz::TakeRaw<uint32_t>(values);
    store.localTime.hour = fuzz::TakeRaw<uint16_t>(values);
    store.localTime.month = fuzz::TakeRaw<uint16_t>(values);
    for (int i = 0; i < 2; ++i) {
        InterfaceSlot& slot = store.interfaces[i];
        slot.present = slot.selected = slot.displayed = 1;
        slot.number = i + 1;
        slot.macText = "02:00:00:00:00:0" + std::to_string(i);
        slot.description = "eth" + std::to_string(i);
        slot.historyIndex = 1;
        slot.upHistory[1] = real();
        slot.downHistory[1] = real();
        slot.upMax = real();
        slot.downMax = real();
        slot.speed = fuzz::TakeRaw<uint32_t>(values);
        slot.ipAddress = fuzz::TakeRaw<uint32_t>(values);
    }
    DriveSlot& drive = store.drives[2];
    drive.selected = drive.present = drive.number = 1;
    drive.letter = "C";
    drive.freeBytes = real();
    drive.totalBytes = real();
    drive.usedPercent = real();
    store.userName = std::string(fuzz::NextPiece(values));
    store.computerName = std::string(fuzz::NextPiece(values));
}

// Every label's text stays within its limit.
void CheckLabelTexts(const Skin& skin, const MetricStore& store) {
    std::string text;
    for (const LabelElement& label : skin.labels) {
        if (MakeLabelText(label, store, static_cast<MaxSpeedMode>(skin.config.maxNetSpeedMode),
                          text)) {
            fuzz::Require(text.size() <= kLabelTextMaxBytes);
        }
    }
}

// A full frame and a buttons-only one, on the background's buffer or, for a
// skin without one, on a small frame of its own.
void ComposeFrames(const Skin& skin, const MetricStore& store, int32_t tick) {
    test::FakeCanvasFactory canvases;
    BackBuffer buffer;
    if (!CreateBackBuffer(buffer, skin.background.image, canvases)) {
        buffer.frame = Surface(64, 32);
        buffer.canvas = canvases.CreateCanvas(buffer.frame);
    }
    for (ComposeMode mode : {ComposeMode::Full, ComposeMode::ButtonsOnly}) {
        DrawFrame(buffer, skin, store, tick, skin.config.cycle, mode);
    }
    ReleaseBackBuffer(buffer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input = fuzz::AsText(data, size);
    SkinWorld world;
    world.files.files[kIniPath] = std::string(fuzz::NextPiece(input));
    IconvTextCodec codec;
    SkinDocument document;
    ReadSkinDocument(document, world.files, codec, kIniPath);

    SkinCaches caches;
    SkinBuildContext context{document, SkinFolderTree{world.files, kRoot}, world.decoder,
                             world.fonts, caches, StandardElementLoaders()};
    std::unique_ptr<Skin> skin = BuildSkin(context, kIniPath);
    fuzz::Require(skin != nullptr);
    CheckSkin(*skin);
    auto store = std::make_unique<MetricStore>();
    InitMetricStore(*store);
    const int32_t tick = static_cast<int32_t>(fuzz::TakeRaw<uint16_t>(input) % TickWrap);
    FillStore(*store, input);
    CheckLabelTexts(*skin, *store);
    ComposeFrames(*skin, *store, tick);
    ReleaseSkin(std::move(skin), caches);
    fuzz::Require(caches.images.entries.empty() && caches.fonts.entries.empty());
    ReleaseSkinDocument(document);
    return 0;
}
