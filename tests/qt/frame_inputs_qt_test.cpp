// A full frame draws again only the elements whose inputs changed since the
// pixels the back buffer holds, and what overlaps them. Every shipped skin is
// composed through random sequences of values both ways, drawing only what
// changed and always drawing everything, and every frame must be the same to
// the pixel. Each element's bounds must hold every pixel it draws.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "metrics/metric_store.h"
#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/posix_file_system.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_font_provider.h"
#include "platform/qt/qt_image_decoder.h"
#include "render/element_painting.h"
#include "render/frame_compositor.h"
#include "render/frame_inputs.h"
#include "render/label_painter.h"
#include "render/label_text_drawing.h"
#include "skin/font_cache.h"
#include "skin/element_loaders.h"
#include "skin/skin_document.h"

namespace ostrel {
namespace {

std::vector<std::string> ShippedSkinFiles() {
    std::vector<std::string> files;
    const QDir root(OSTREL_SHIPPED_SKINS);
    for (const QFileInfo& folder : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QFileInfo& ini : QDir(folder.filePath()).entryInfoList({"*.ini"}, QDir::Files)) {
            files.push_back(ini.absoluteFilePath().toStdString());
        }
    }
    return files;
}

// A store in which every element of the shipped skins has something to
// show: one interface, drive C, a battery.
void StartValues(MetricStore& store) {
    InitMetricStore(store);
    InterfaceSlot& slot = store.interfaces[0];
    slot.selected = slot.present = slot.displayed = slot.number = slot.selectedOrdinal = 1;
    slot.description = "eth0";
    slot.operStatus = 1;
    slot.upMax = 204800;
    slot.downMax = 1024000;
    DriveSlot& drive = store.drives[2];
    drive.selected = drive.present = drive.number = 1;
    drive.letter = "C";
    drive.totalBytes = 500e9;
    drive.freeBytes = 180e9;
    drive.usedPercent = 64;
    store.physicalTotal = 16e9;
    store.pagefileTotal = 20e9;
    store.localTime = LocalTime{2008, 2, 4, 14, 9, 5, 3, 0};
    store.userName = "ostrel";
    store.computerName = "desk";
}

// One step of the samplers and the clock, changing a random few of the
// values or none at all, as between two redraws of a skin faster than its
// values.
void NextValues(std::mt19937& random, MetricStore& store, int32_t& tick) {
    auto chance = [&random](int percent) { return static_cast<int>(random() % 100) < percent; };
    auto percent = [&random] { return static_cast<double>(random() % 101); };
    if (chance(40)) return;
    tick = (tick + 1 + static_cast<int32_t>(random() % 3)) % 14400;
    if (chance(30)) {
        store.cpuHistoryIndex = NextHistoryIndex(store.cpuHistoryIndex);
        store.memoryHistoryIndex = NextHistoryIndex(store.memoryHistoryIndex);
        for (ProcessorCounter& counter : store.processorCounters) {
            counter.historyIndex = NextHistoryIndex(counter.historyIndex);
        }
        store.interfaces[0].historyIndex = NextHistoryIndex(store.interfaces[0].historyIndex);
    }
    if (chance(50)) store.cpuHistory[store.cpuHistoryIndex] = static_cast<int32_t>(percent());
    if (chance(30)) {
        for (ProcessorCounter& counter : store.processorCounters) {
            counter.history[counter.historyIndex] = percent();
        }
    }
    if (chance(30)) {
        store.physicalAvail = store.physicalTotal * percent() / 100;
        store.physicalUsedHistory[store.memoryHistoryIndex] = percent();
        store.pagefileUsedHistory[store.memoryHistoryIndex] = percent();
    }
    InterfaceSlot& slot = store.interfaces[0];
    if (chance(30)) slot.upHistory[slot.historyIndex] = 1000.0 * (random() % 200);
    if (chance(30)) slot.downHistory[slot.historyIndex] = 5000.0 * (random() % 200);
    if (chance(10)) slot.upMax = 5120.0 * (1 + random() % 100);
    if (chance(5)) slot.operStatus ^= 1;
    if (chance(5)) slot.displayed ^= 1;
    if (chance(10)) store.drives[2].usedPercent = percent();
    if (chance(10)) store.batteryHistory[store.batteryHistoryIndex] = static_cast<int32_t>(percent());
    if (chance(5)) store.powerStatus.ACLineStatus ^= 1;
    if (chance(20)) store.diskBytesPerSec = chance(50) ? 0.0 : 4096.0;
    if (chance(40)) store.localTime.second = static_cast<uint16_t>((store.localTime.second + 1) % 60);
    if (chance(10)) store.localTime.minute = static_cast<uint16_t>(random() % 60);
    if (chance(5)) store.localTime.hour = static_cast<uint16_t>(random() % 24);
    // Today's readings, for the skin that shows them.
    ExtraMetrics& extras = store.extras;
    if (chance(30)) {
        SensorChoice& hottest = extras.sensors[0];
        hottest.historyIndex = (hottest.historyIndex + 1) % ExtraHistoryLength;
        hottest.value = 30.0 + static_cast<double>(random() % 60);
        hottest.history[static_cast<size_t>(hottest.historyIndex)] = hottest.value;
    }
    if (chance(20)) {
        extras.hasLoad = true;
        extras.load.load1 = static_cast<double>(random() % 400) / 100.0;
    }
    if (chance(20)) {
        extras.topByCpuCount = 3;
        extras.topByCpu[random() % 3].cpuPercent = percent();
    }
    if (chance(10)) {
        extras.gpus[0].present = true;
        extras.gpus[0].reading.busyPercent = percent();
    }
}

struct BuiltSkin {
    explicit BuiltSkin(const std::string& ini) {
        SkinDocument document;
        ReadSkinDocument(document, files, codec, ini);
        const std::string root = QFileInfo(QString::fromStdString(ini)).dir().absolutePath()
                                     .toStdString();
        SkinBuildContext context{document,
                                 SkinFolderTree{files, root.substr(0, root.rfind('/') + 1)},
                                 decoder,
                                 fonts,
                                 caches,
                                 StandardElementLoaders()};
        skin = BuildSkin(context, ini);
        ReleaseSkinDocument(document);
    }
    ~BuiltSkin() { ReleaseSkin(std::move(skin), caches); }

    PosixFileSystem files;
    IconvTextCodec codec;
    QtImageDecoder decoder;
    QtFontProvider fonts;
    SkinCaches caches;
    std::unique_ptr<Skin> skin;
};

// Line graphs standing alone, each way along each axis, beside one over
// noise and one under a label.
const std::string kScrollSkin =
    std::string(OSTREL_FIXTURES_DIR) + "/scroll_skin/skin/Scroll/skin.ini";

TEST(FrameInputs, FramesThatDrawOnlyWhatChangedAreThoseDrawnInFull) {
    std::vector<std::string> skins = ShippedSkinFiles();
    ASSERT_FALSE(skins.empty());
    skins.push_back(kScrollSkin);
    int partFrames = 0;
    for (const std::string& ini : skins) {
        BuiltSkin built(ini);
        ASSERT_NE(built.skin, nullptr) << ini;
        Skin& skin = *built.skin;
        QtCanvasFactory canvases;
        BackBuffer changed;
        BackBuffer always;
        ASSERT_EQ(CreateBackBuffer(changed, skin.background.image, canvases), 1) << ini;
        ASSERT_EQ(CreateBackBuffer(always, skin.background.image, canvases), 1) << ini;
        auto store = std::make_unique<MetricStore>();
        StartValues(*store);
        std::mt19937 random(2026);
        int32_t tick = 0;
        int kept = 0;
        int some = 0;
        int whole = 0;
        int scrolled = 0;
        const Rect frameRect{0, 0, changed.frame.width, changed.frame.height};
        for (int frame = 0; frame < 200; ++frame) {
            NextValues(random, *store, tick);
            // Now and then a button changes its look between two full frames.
            if (!skin.buttons.empty() && random() % 4 == 0) {
                ButtonElement& button = skin.buttons[random() % skin.buttons.size()];
                button.state = static_cast<ButtonState>(random() % 3);
                DrawFrame(changed, skin, *store, tick, skin.config.cycle, ComposeMode::ButtonsOnly);
                DrawFrame(always, skin, *store, tick, skin.config.cycle, ComposeMode::ButtonsOnly);
            }
            const std::vector<uint32_t> before = changed.frame.pixels;
            const FrameDamage damage =
                DrawFrame(changed, skin, *store, tick, skin.config.cycle, ComposeMode::Full);
            always.drawnKnown = false;
            DrawFrame(always, skin, *store, tick, skin.config.cycle, ComposeMode::Full);
            ASSERT_EQ(changed.frame.pixels, always.frame.pixels) << ini << " frame " << frame;
            // Outside the damage nothing changed: the push may send only it.
            for (int y = 0; y < frameRect.bottom; ++y) {
                for (int x = 0; x < frameRect.right; ++x) {
                    const bool inside = x >= damage.area.left && x < damage.area.right &&
                                        y >= damage.area.top && y < damage.area.bottom;
                    const size_t at = static_cast<size_t>(y) * frameRect.right + x;
                    if (!inside && before[at] != changed.frame.pixels[at]) {
                        FAIL() << ini << " frame " << frame << ": pixel " << x << "," << y
                               << " changed outside the damage";
                    }
                }
            }
            scrolled += damage.scrolled;
            if (damage.whole) {
                ++whole;
            } else {
                (damage.drawnElements == 0 ? kept : some) += 1;
            }
        }
        // Every way was taken, so the comparison holds for each. A clock's
        // moving hand damages most of its dial, which is drawn whole.
        EXPECT_GT(kept, 10) << ini;
        EXPECT_GT(whole, 0) << ini;
        if (skin.clocks.empty()) EXPECT_GT(some, 10) << ini;
        // The four graphs standing alone moved along often; the others never.
        if (ini == kScrollSkin) EXPECT_GT(scrolled, 30) << ini;
        partFrames += some;
        ReleaseBackBuffer(changed);
        ReleaseBackBuffer(always);
    }
    EXPECT_GT(partFrames, 100);
}

constexpr uint32_t kUntouched = 0x80402010u;

// The first pixel outside `bounds` that is not kUntouched, as "x,y", or "".
std::string TouchedOutside(const Surface& frame, const Rect& bounds) {
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const bool inside =
                x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom;
            if (!inside && frame.at(x, y) != kUntouched) {
                return std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    return "";
}

TEST(FrameInputs, EveryElementDrawsInsideItsBounds) {
    for (const std::string& ini : ShippedSkinFiles()) {
        BuiltSkin built(ini);
        ASSERT_NE(built.skin, nullptr) << ini;
        const Skin& skin = *built.skin;
        QtCanvasFactory canvases;
        BackBuffer buffer;
        ASSERT_EQ(CreateBackBuffer(buffer, skin.background.image, canvases), 1) << ini;
        auto store = std::make_unique<MetricStore>();
        StartValues(*store);
        std::mt19937 random(7);
        int32_t tick = 0;
        std::string text;
        GraphValues values;
        int checked = 0;
        for (int round = 0; round < 25; ++round) {
            NextValues(random, *store, tick);
            for (const ElementHeader* element : skin.drawOrder) {
                if (!ReadElementInputs(*element, skin, *store, tick, text, values).draws) continue;
                const Rect bounds = ElementBounds(*element, *buffer.canvas, text);
                std::fill(buffer.frame.pixels.begin(), buffer.frame.pixels.end(), kUntouched);
                DrawElement(buffer, *element, skin, *store, tick);
                ASSERT_EQ(TouchedOutside(buffer.frame, bounds), "")
                    << ini << " element " << static_cast<int>(element->kind) << " at round "
                    << round;
                ++checked;
            }
        }
        EXPECT_GT(checked, 0) << ini;
        ReleaseBackBuffer(buffer);
    }
}

// Texts whose glyphs reach far: accents above, descenders, arrows and
// scripts drawn in fallback faces, wide capitals, in italic and large sizes;
// each aligned every way and drawn with and without smoothing, which text
// must not depend on (a label drawn again after a line graph finds the
// canvas smoothing where the whole frame's first label did not).
TEST(FrameInputs, LabelTextStaysInsideItsBoundsWhateverTheSmoothing) {
    QtFontProvider fonts;
    FontCache cache;
    QtCanvasFactory canvases;
    Surface frame(400, 240);
    std::unique_ptr<Canvas> canvas = canvases.CreateCanvas(frame);
    ASSERT_NE(canvas, nullptr);
    const char* texts[] = {"\xc3\x85gjpq \xc3\x89\xc3\x91", "WWWW MMM", "\xe2\x86\x93 1.2 MB/s \xe2\x86\x91",
                           "\xd1\x84\xd1\x8b\xd0\xb9 \xe6\xbc\xa2\xe5\xad\x97", "fff///|||", "1"};
    for (int size : {6, 9, 22, 60}) {
        for (int italic : {0, 1}) {
            LabelElement label;
            label.font = GetSkinFont(cache, fonts, "DejaVu Sans", size, 1, italic, 0);
            ASSERT_NE(label.font, nullptr);
            ASSERT_NE(label.font->font, nullptr);
            label.brush = SolidBrush{0xFFFFFFFFu};
            label.quality = LabelQuality::Antialiased;
            label.x = 200;
            label.y = 80;
            for (LabelAlignment alignment :
                 {LabelAlignment::Left, LabelAlignment::Right, LabelAlignment::Center}) {
                label.alignment = alignment;
                for (const char* text : texts) {
                    label.format = text;
                    const Rect bounds = LabelBounds(label, text, *canvas);
                    std::vector<uint32_t> smoothed;
                    for (SmoothingMode mode : {SmoothingMode::AntiAlias, SmoothingMode::Default}) {
                        std::fill(frame.pixels.begin(), frame.pixels.end(), kUntouched);
                        canvas->SetSmoothingMode(mode);
                        DrawLabelText(*canvas, label.brush, label.quality, label.alignment,
                                      label.x, label.y, 0, text, label.font->font.get());
                        EXPECT_EQ(TouchedOutside(frame, bounds), "")
                            << text << " size " << size << " italic " << italic;
                        if (smoothed.empty()) {
                            smoothed = frame.pixels;
                        } else {
                            EXPECT_EQ(frame.pixels, smoothed) << text << " size " << size;
                        }
                    }
                }
            }
        }
    }
    canvas.reset();
}

}  // namespace
}  // namespace ostrel
