// A full frame whose inputs are those of the pixels the back buffer holds is
// not drawn again. Every shipped skin is composed through random sequences of
// values both ways, skipping and always drawing everything, and every frame
// must be the same to the pixel.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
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
#include "render/frame_compositor.h"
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

TEST(FrameInputs, FramesThatSkipUnchangedInputsAreThoseDrawnInFull) {
    const std::vector<std::string> skins = ShippedSkinFiles();
    ASSERT_FALSE(skins.empty());
    for (const std::string& ini : skins) {
        BuiltSkin built(ini);
        ASSERT_NE(built.skin, nullptr) << ini;
        Skin& skin = *built.skin;
        QtCanvasFactory canvases;
        BackBuffer skipping;
        BackBuffer always;
        ASSERT_EQ(CreateBackBuffer(skipping, skin.background.image, canvases), 1) << ini;
        ASSERT_EQ(CreateBackBuffer(always, skin.background.image, canvases), 1) << ini;
        auto store = std::make_unique<MetricStore>();
        StartValues(*store);
        std::mt19937 random(2026);
        int32_t tick = 0;
        int kept = 0;
        int drawn = 0;
        for (int frame = 0; frame < 150; ++frame) {
            NextValues(random, *store, tick);
            const uint64_t before = skipping.drawnInputs;
            const bool known = skipping.drawnInputsKnown;
            // Now and then a button changes its look between two full frames.
            if (!skin.buttons.empty() && random() % 4 == 0) {
                ButtonElement& button = skin.buttons[random() % skin.buttons.size()];
                button.state = static_cast<ButtonState>(random() % 3);
                DrawFrame(skipping, skin, *store, tick, skin.config.cycle, ComposeMode::ButtonsOnly);
                DrawFrame(always, skin, *store, tick, skin.config.cycle, ComposeMode::ButtonsOnly);
            }
            DrawFrame(skipping, skin, *store, tick, skin.config.cycle, ComposeMode::Full);
            always.drawnInputsKnown = false;
            DrawFrame(always, skin, *store, tick, skin.config.cycle, ComposeMode::Full);
            (known && skipping.drawnInputs == before ? kept : drawn) += 1;
            ASSERT_EQ(skipping.frame.pixels, always.frame.pixels) << ini << " frame " << frame;
        }
        // Both ways were taken, so the comparison holds for each.
        EXPECT_GT(kept, 10) << ini;
        EXPECT_GT(drawn, 10) << ini;
        ReleaseBackBuffer(skipping);
        ReleaseBackBuffer(always);
    }
}

}  // namespace
}  // namespace ostrel
