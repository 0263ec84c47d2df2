#include "skinshot.h"

#include <QImage>
#include <QString>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "metrics/fixed_values.h"
#include "metrics/metric_store.h"
#include "metrics/network_interfaces.h"
#include "metrics/performance_counters.h"
#include "metrics/sampling_cadence.h"
#include "metrics/sensor_sampling.h"
#include "metrics/value_listing.h"
#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/linux_extra_system_info.h"
#include "platform/linux/linux_system_info.h"
#include "platform/linux/posix_file_system.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_font_provider.h"
#include "platform/qt/qt_image_decoder.h"
#include "platform/qt/qt_surface_image.h"
#include "render/frame_compositor.h"
#include "base/ascii_case.h"
#include "shell/tick_driver.h"
#include "skin/element_loaders.h"
#include "skin/skin_document.h"
#include "skin/skin_file_text.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// A values file is a few lines; anything this large is not one.
constexpr size_t kValuesFileMaxBytes = 1024 * 1024;

// Sampling ticks come as the monitor's timer gives them; a frame that falls
// due on a tick is composed into the buffer as the window would show it.
class SamplingFrames final : public TickHooks {
public:
    SamplingFrames(BackBuffer& buffer, const Skin& skin, const MetricStore& store,
                   const TickState& tick)
        : buffer_(buffer), skin_(skin), store_(store), tick_(tick) {}
    void ComposeFrame(ComposeMode mode) override {
        DrawFrame(buffer_, skin_, store_, tick_.TickCounter, tick_.RedrawCycle, mode);
    }
    // Nothing moves the pointer over a preview: every button stays as it is.
    int UpdateButtonStates() override { return 0; }

private:
    BackBuffer& buffer_;
    const Skin& skin_;
    const MetricStore& store_;
    const TickState& tick_;
};

// No frame falls due while values are only printed.
class NoFrames final : public TickHooks {
public:
    void ComposeFrame(ComposeMode) override {}
    int UpdateButtonStates() override { return 0; }
};

// The monitor's sampling as a start without a settings file leaves it: every
// drive selected (as a file without a [Disk] section selects them), so drive
// number 1 is the first letter, as the skin would show it here.
void SampleLive(int ticks, int32_t shownInterfaceCount, LinuxSystemInfo& system,
                MetricStore& store, TickState& tick, TickHooks& frames) {
    for (DriveSlot& drive : store.drives) drive.selected = 1;
    LinuxExtraSystemInfo extra;
    InterfaceTables tables;
    system.QueryUserName(store.userName);
    system.QueryComputerName(store.computerName);
    InitPerformanceCounters(store, system);
    const AppSettings settings;
    for (int i = 0; i < ticks; ++i) {
        if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(SamplingIntervalMs));
        OnSamplingTick(tick, settings, shownInterfaceCount,
                       SamplingContext{store, tables, system, kAllSamplers, &extra}, frames);
    }
    ClosePerformanceCounters(store, system);
    FreeInterfaceTables(tables);
}

int ReadValues(const SkinshotOptions& options, MetricStore& store, TickState& tick,
               std::string& problem) {
    PosixFileSystem files;
    std::string text;
    if (files.ReadFile(options.valuesFile, kValuesFileMaxBytes, text) !=
        FileReadStatus::Complete) {
        problem = "cannot read the values file " + options.valuesFile;
        return 0;
    }
    tick.TickCounter = options.ticks % TickWrap;
    if (!ApplyFixedValues(text, store, tick.TickCounter, problem)) {
        problem = options.valuesFile + ", " + problem;
        return 0;
    }
    return 1;
}

std::unique_ptr<Skin> BuildSkinFromFile(const std::string& iniPath, SkinCaches& caches,
                                        QtImageDecoder& decoder, QtFontProvider& fonts,
                                        std::string& problem) {
    std::string text;
    SkinTextEncoding encoding = SkinTextEncoding::Utf8;
    if (!ReadSkinIniText(iniPath, text, encoding, problem)) return nullptr;
    SkinDocument document;
    AddSkinDocumentText(document, text, encoding);
    std::unique_ptr<Skin> skin =
        BuildSkinOf(document, iniPath, caches, decoder, fonts, nullptr, problem);
    ReleaseSkinDocument(document);
    return skin;
}

int WritePng(const Surface& frame, const std::string& path, std::string& problem) {
    const QImage image = SurfaceToQImage(frame);
    if (!image.save(QString::fromStdString(path), "PNG")) {
        problem = "cannot write " + path;
        return 0;
    }
    return 1;
}

}  // namespace

std::string SkinTreeRootFor(const std::string& skinFolder) {
    const fs::path folder = fs::path(skinFolder).lexically_normal();
    fs::path own = folder;
    if (!own.has_filename()) own = own.parent_path();
    for (fs::path p = own.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
        if (EqualsIgnoreAsciiCase(p.filename().string(), "skin")) return p.string() + "/";
    }
    const fs::path parent = own.parent_path();
    return parent == parent.root_path() ? parent.string() : parent.string() + "/";
}

int AbsoluteIniPath(const std::string& given, std::string& path, std::string& problem) {
    std::error_code error;
    path = fs::absolute(given, error).lexically_normal().string();
    if (error) {
        problem = "cannot find " + given;
        return 0;
    }
    return 1;
}

int ReadSkinIniText(const std::string& iniPath, std::string& text, SkinTextEncoding& encoding,
                    std::string& problem) {
    PosixFileSystem files;
    IconvTextCodec codec;
    if (!ReadSkinFileText(files, codec, iniPath, kSkinFileMaxBytes, text, &encoding)) {
        problem = "cannot read " + iniPath;
        return 0;
    }
    return 1;
}

std::unique_ptr<Skin> BuildSkinOf(const SkinDocument& document, const std::string& iniPath,
                                  SkinCaches& caches, ImageDecoder& decoder, FontProvider& fonts,
                                  SkinDiagnostics* diagnostics, std::string& problem) {
    PosixFileSystem files;
    const std::string folder = fs::path(iniPath).parent_path().string() + "/";
    SkinBuildContext context{document, SkinFolderTree{files, SkinTreeRootFor(folder)}, decoder,
                             fonts, caches, StandardElementLoaders(), diagnostics};
    std::unique_ptr<Skin> skin = BuildSkin(context, iniPath);
    if (!skin) problem = "the skin in " + iniPath + " could not be built";
    return skin;
}

int RunSkinshot(const SkinshotOptions& options, std::string& problem) {
    std::string iniPath;
    if (!AbsoluteIniPath(options.skinIni, iniPath, problem)) return 0;
    SkinCaches caches;
    QtImageDecoder decoder;
    QtFontProvider fonts;
    std::unique_ptr<Skin> skin = BuildSkinFromFile(iniPath, caches, decoder, fonts, problem);
    if (!skin) return 0;
    BackBuffer buffer;
    QtCanvasFactory canvases;
    int ok = CreateBackBuffer(buffer, skin->background.image, canvases);
    if (!ok) {
        problem = "the skin has no background image: its [Background] Bitmap is missing or does "
                  "not load";
    }
    auto store = std::make_unique<MetricStore>();
    InitMetricStore(*store);
    // Today's readings are taken, and fixed values placed, as the skin asks for them.
    store->extras.needs = skin->extraNeeds;
    SetSensorChoices(store->extras, skin->sensorNames);
    TickState tick;
    tick.RedrawCycle = skin->config.cycle;
    if (ok && !options.valuesFile.empty()) {
        ok = ReadValues(options, *store, tick, problem);
    } else if (ok) {
        LinuxSystemInfo system;
        SamplingFrames frames(buffer, *skin, *store, tick);
        SampleLive(options.ticks, skin->shownInterfaceCount, system, *store, tick, frames);
    }
    if (ok) {
        DrawFrame(buffer, *skin, *store, tick.TickCounter, tick.RedrawCycle, ComposeMode::Full);
        buffer.canvas.reset();  // the painter ends, and with it any drawing it holds back
        ok = WritePng(buffer.frame, options.outputPng, problem);
    }
    ReleaseBackBuffer(buffer);
    ReleaseSkin(std::move(skin), caches);
    return ok;
}

std::string LiveValuesText(const SkinshotOptions& options) {
    auto store = std::make_unique<MetricStore>();
    InitMetricStore(*store);
    store->extras.needs = kAllExtraNeeds;
    TickState tick;
    NoFrames frames;
    LinuxSystemInfo system;
    // Every interface the monitor would offer gets a number, not only the
    // ones a particular skin shows.
    SampleLive(options.ticks, InterfaceSlotCount, system, *store, tick, frames);
    const DriveTable& drives = system.Drives();
    return ListValues(*store, tick.TickCounter, [&drives](char letter) {
        const LinuxDrive* drive = drives.Find(letter);
        return drive ? "on " + drive->mountPoint : std::string();
    });
}

}  // namespace ostrel
