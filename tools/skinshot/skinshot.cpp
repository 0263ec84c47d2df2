#include "skinshot.h"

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
#include "platform/canvas.h"
#include "platform/extra_system_info.h"
#include "platform/file_system.h"
#include "platform/font_provider.h"
#include "platform/image_decoder.h"
#include "platform/system_info.h"
#include "platform/text_codec.h"
#include "render/frame_compositor.h"
#include "skinshot_platform.h"
#include "base/ascii_case.h"
#include "shell/tick_driver.h"
#include "skin/element_loaders.h"
#include "skin/skin_document.h"
#include "skin/skin_file_text.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Paths stay UTF-8 with '/' between their parts on every system, as the
// program's own paths are; std::filesystem would use the ANSI code page and
// backslashes on Windows.
fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string TextOf(const fs::path& path) {
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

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
void SampleLive(int ticks, int32_t shownInterfaceCount, SystemInfo& system,
                MetricStore& store, TickState& tick, TickHooks& frames) {
    for (DriveSlot& drive : store.drives) drive.selected = 1;
    ExtraSystemInfo* extra = TheSkinshotPlatform().Extra();
    InterfaceTables tables;
    system.QueryUserName(store.userName);
    system.QueryComputerName(store.computerName);
    InitPerformanceCounters(store, system);
    const AppSettings settings;
    for (int i = 0; i < ticks; ++i) {
        if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(SamplingIntervalMs));
        OnSamplingTick(tick, settings, shownInterfaceCount,
                       SamplingContext{store, tables, system, kAllSamplers, extra}, frames);
    }
    ClosePerformanceCounters(store, system);
    FreeInterfaceTables(tables);
}

int ReadValues(const SkinshotOptions& options, MetricStore& store, TickState& tick,
               std::string& problem) {
    FileSystem& files = TheSkinshotPlatform().Files();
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
                                        ImageDecoder& decoder, FontProvider& fonts,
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
    if (!TheSkinshotPlatform().WritePng(frame, path)) {
        problem = "cannot write " + path;
        return 0;
    }
    return 1;
}

}  // namespace

std::string SkinTreeRootFor(const std::string& skinFolder) {
    const fs::path folder = PathOf(skinFolder).lexically_normal();
    fs::path own = folder;
    if (!own.has_filename()) own = own.parent_path();
    for (fs::path p = own.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
        if (EqualsIgnoreAsciiCase(TextOf(p.filename()), "skin")) return TextOf(p) + "/";
    }
    const fs::path parent = own.parent_path();
    return parent == parent.root_path() ? TextOf(parent) : TextOf(parent) + "/";
}

int AbsoluteIniPath(const std::string& given, std::string& path, std::string& problem) {
    std::error_code error;
    path = TextOf(fs::absolute(PathOf(given), error).lexically_normal());
    if (error) {
        problem = "cannot find " + given;
        return 0;
    }
    return 1;
}

int ReadSkinIniText(const std::string& iniPath, std::string& text, SkinTextEncoding& encoding,
                    std::string& problem) {
    SkinshotPlatform& platform = TheSkinshotPlatform();
    if (!ReadSkinFileText(platform.Files(), platform.Codec(), iniPath, kSkinFileMaxBytes, text, &encoding)) {
        problem = "cannot read " + iniPath;
        return 0;
    }
    return 1;
}

std::unique_ptr<Skin> BuildSkinOf(const SkinDocument& document, const std::string& iniPath,
                                  SkinCaches& caches, ImageDecoder& decoder, FontProvider& fonts,
                                  SkinDiagnostics* diagnostics, std::string& problem) {
    FileSystem& files = TheSkinshotPlatform().Files();
    const std::string folder = TextOf(PathOf(iniPath).parent_path()) + "/";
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
    SkinshotPlatform& platform = TheSkinshotPlatform();
    std::unique_ptr<Skin> skin =
        BuildSkinFromFile(iniPath, caches, platform.Decoder(), platform.Fonts(), problem);
    if (!skin) return 0;
    BackBuffer buffer;
    int ok = CreateBackBuffer(buffer, skin->background.image, platform.Canvases());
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
        SamplingFrames frames(buffer, *skin, *store, tick);
        SampleLive(options.ticks, skin->shownInterfaceCount, platform.System(), *store, tick,
                   frames);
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
    SkinshotPlatform& platform = TheSkinshotPlatform();
    // Every interface the monitor would offer gets a number, not only the
    // ones a particular skin shows.
    SampleLive(options.ticks, InterfaceSlotCount, platform.System(), *store, tick, frames);
    return ListValues(*store, tick.TickCounter,
                      [&platform](char letter) { return platform.DriveNote(letter); });
}

}  // namespace ostrel
