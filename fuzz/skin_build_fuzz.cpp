// A whole skin built from a fuzzed "skin.ini": the document, the header
// sections and every element loader, over a skin folder of a few images; then
// one frame of its elements, with store values from the input. The input is
// the skin.ini, a NUL byte, and the raw values.
#include <cstdint>
#include <memory>
#include <string>

#include "fakes/fake_canvas.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_font_provider.h"
#include "fakes/fake_image_decoder.h"
#include "fuzz_input.h"
#include "metrics/label_content.h"
#include "metrics/metric_store.h"
#include "platform/linux/iconv_text_codec.h"
#include "skin/label_loader.h"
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

void DrawFrame(const Skin& skin, const MetricStore& store) {
    Surface frame(64, 32, 0);
    test::RecordingCanvas canvas;
    std::string text;
    for (const LabelElement& label : skin.labels) {
        if (MakeLabelText(label, store, static_cast<MaxSpeedMode>(skin.config.maxNetSpeedMode),
                          text)) {
            fuzz::Require(text.size() <= kLabelTextMaxBytes);
        }
        DrawLabel(label, store, skin.config, frame, canvas);
        canvas.calls.clear();
        canvas.measured.clear();
    }
}

SkinElementLoaders AllLoaders() {
    SkinElementLoaders loaders;
    loaders.labels = LoadLabels;
    return loaders;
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
                             world.fonts, caches, AllLoaders()};
    std::unique_ptr<Skin> skin = BuildSkin(context, kIniPath);
    fuzz::Require(skin != nullptr);
    CheckSkin(*skin);
    auto store = std::make_unique<MetricStore>();
    InitMetricStore(*store);
    FillStore(*store, input);
    DrawFrame(*skin, *store);
    ReleaseSkin(std::move(skin), caches);
    fuzz::Require(caches.images.entries.empty() && caches.fonts.entries.empty());
    ReleaseSkinDocument(document);
    return 0;
}
