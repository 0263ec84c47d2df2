#include "shell/skin_activation.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/skin_text.h"
#include "metrics/sensor_sampling.h"
#include "platform/diagnostics.h"
#include "platform/file_system.h"
#include "platform/file_watcher.h"
#include "platform/main_window.h"
#include "render/back_buffer.h"
#include "render/window_placement.h"
#include "resources/string_table.h"
#include "shell/app_platform.h"
#include "shell/app_state.h"
#include "shell/program_messages.h"
#include "shell/tray_icon.h"
#include "skin/element_loaders.h"
#include "skin/image_cache.h"
#include "skin/skin.h"
#include "skin/skin_document.h"
#include "skin/skin_file_path.h"
#include "skin/skin_folders.h"
#include "skin/skin_samplers.h"

namespace ostrel {
namespace {

// A skin file given on the command line is looked up in the skin folder that
// holds it, or, outside them, with its own folder's parent as the top, so a
// skin may share images with its neighbours as grouped skins do.
FoundSkinFile CommandLineSkinFile(const SkinFolders& folders, const std::string& path) {
    for (const std::string* root : {&folders.program, &folders.user}) {
        if (!root->empty() && path.starts_with(*root)) return {path, *root};
    }
    std::string root = path.substr(0, path.find_last_of('/') + 1);
    if (root.size() > 1) root = root.substr(0, root.find_last_of('/', root.size() - 2) + 1);
    return {path, root};
}

// Why the skin of `found` made nothing to draw, or empty once it is the
// active skin with its frame. A failed skin leaves nothing behind.
std::string MakeActive(AppState& state, AppPlatform& platform, const FoundSkinFile& found) {
    const UiTexts& texts = state.texts;
    SkinDocument document;
    if (!ReadSkinDocument(document, platform.files, platform.codec, found.path)) {
        return std::string(texts.Translate("the file cannot be read"));
    }
    SkinBuildContext context{document,
                             SkinFolderTree{platform.files, found.root},
                             platform.images,
                             platform.fonts,
                             state.active.caches,
                             StandardElementLoaders()};
    state.active.skin = BuildSkin(context, found.path);
    ReleaseSkinDocument(document);
    // The skin runs without the images its budget left out; the log says which.
    for (const std::string& line : ImageBudgetWarnings(state.active.caches.images, found.path, texts)) {
        platform.diagnostics.Problem(line);
    }
    if (!state.active.skin)
        return std::string(texts.Translate("there is not enough memory for it"));
    const Skin& skin = *state.active.skin;
    std::string problem;
    if (skin.background.name.empty()) {
        problem = texts.Translate("it names no background image");
    } else if (skin.background.image == nullptr) {
        const SkinFolderTree tree{platform.files, found.root};
        problem = FillIn(ResolveSkinFile(tree, skin.folder, skin.background.name).empty()
                             ? texts.Translate("its background image '%s' is missing")
                             : texts.Translate("its background image '%s' cannot be decoded"),
                         {skin.background.name});
    } else if (!CreateBackBuffer(state.active.backBuffer, skin.background.image,
                                 platform.canvases)) {
        problem = texts.Translate("no drawing surface of its background's size can be made");
    }
    if (!problem.empty()) ReleaseActiveSkin(state.active);
    return problem;
}

// Makes the skin a setting names active; the reason why not, or empty.
std::string ActivateSetting(AppState& state, AppPlatform& platform, std::string_view setting,
                            std::string& path) {
    FoundSkinFile found;
    if (!FindSkinFile(platform.files, state.paths.skinFolders, setting, found)) {
        path = JoinPath(state.paths.skinFolders.program, kSkinPathCapacity, setting);
        return std::string(state.texts.Translate("there is no such file"));
    }
    path = found.path;
    return MakeActive(state, platform, found);
}

// The skin chosen for this run: the command line's while it stands, else the
// Skin setting's. Falls back to the default skin after telling the user why
// the chosen one cannot be shown; the fallback is what the setting names
// afterwards, so a broken choice is not saved. False when even the default
// skin cannot be shown.
bool ActivateChosenOrDefault(AppState& state, AppPlatform& platform) {
    const UiTexts& texts = state.texts;
    if (state.settings.Skin != state.skinSettingAtStart) state.commandLineSkin.clear();
    std::string path = state.commandLineSkin;
    const std::string problem =
        path.empty()
            ? ActivateSetting(state, platform, state.settings.Skin, path)
            : MakeActive(state, platform, CommandLineSkinFile(state.paths.skinFolders, path));
    if (problem.empty()) {
        platform.diagnostics.Found(
            FillIn(texts.Translate("skin: %s"), {ShownPath(path, platform.files)}));
        return true;
    }
    platform.diagnostics.Problem(FillIn(
        texts.Translate("skin '%1$s' cannot be shown: %2$s; showing the default skin instead"),
        {ShownPath(path, platform.files), problem}));
    ProgramMessageBox(platform.dialogs, texts, LoadText(texts, kTextSkinNotFound),
                      MessageIcon::Information);
    if (state.commandLineSkin.empty()) state.settings.Skin = std::string(kDefaultSkinSetting);
    state.commandLineSkin.clear();
    const std::string fallback = ActivateSetting(state, platform, kDefaultSkinSetting, path);
    if (fallback.empty()) {
        platform.diagnostics.Found(
            FillIn(texts.Translate("skin: %s"), {ShownPath(path, platform.files)}));
        return true;
    }
    platform.diagnostics.Problem(FillIn(
        texts.Translate("the default skin '%1$s' cannot be shown either: %2$s"),
        {ShownPath(path, platform.files), fallback}));
    ProgramMessageBox(platform.dialogs, texts, LoadText(texts, kTextSkinLoadFailed),
                      MessageIcon::Warning);
    return false;
}

void ShowTrayIcon(AppState& state, AppPlatform& platform, const Surface& icon) {
    state.tray.TrayIconCurrent = icon;
    // A failed update leaves the old picture; the program runs on either way.
    if (!icon.empty()) {
        SetTrayIcon(platform.tray, icon, TrayOperation::Modify, ProgramTitle(state.texts));
    }
}

// The readings beyond the traditional ones are taken only while a skin shows them.
void FollowSkinNeeds(MetricStore& store, const Skin* skin) {
    store.extras.needs = skin != nullptr ? skin->extraNeeds : 0;
    if (skin != nullptr) SetSensorChoices(store.extras, skin->sensorNames);
}

// A skin author sees each saved change: skin.ini and every image it drew from.
void WatchSkinFiles(const ActiveSkin& active, AppPlatform& platform) {
    if (platform.watcher == nullptr) return;
    std::vector<std::string> files;
    if (active.skin) {
        files.push_back(active.skin->iniPath);
        for (const ImageCacheEntry& entry : active.caches.images.entries) {
            files.push_back(entry.path);
        }
    }
    platform.watcher->Watch(files);
}

void UnloadSkin(AppState& state, AppPlatform& platform) {
    if (state.active.skin) RecordAnchor(platform.window, platform.screens, state.anchor);
    ReleaseActiveSkin(state.active);
    ShowTrayIcon(state, platform, state.tray.TrayIconOwn);
    if (state.store) FollowSkinNeeds(*state.store, nullptr);
}

// A value the last skin did not show begins its history with this one;
// what it showed too goes on as it was.
void StartSampling(AppState& state, SamplerSet before, SamplerSet shown) {
    RestartSeries(*state.store, shown & ~before);
    state.tick.SkinSamplers = shown;
}

}  // namespace

void ReleaseActiveSkin(ActiveSkin& active) {
    ReleaseBackBuffer(active.backBuffer);
    ReleaseSkin(std::move(active.skin), active.caches);
}

int ActivateSkin(AppState& state, AppPlatform& platform) {
    // A skin that fails to load shows nothing, so nothing is sampled for it.
    const SamplerSet before = std::exchange(state.tick.SkinSamplers, kNoSamplers);
    UnloadSkin(state, platform);
    const bool loaded = ActivateChosenOrDefault(state, platform);
    WatchSkinFiles(state.active, platform);
    if (!loaded) return 0;
    const Skin& skin = *state.active.skin;
    if (state.store) FollowSkinNeeds(*state.store, &skin);
    const Surface* background = skin.background.image;
    StartSampling(state, before, SamplersShownBy(skin));
    platform.window.Resize(Size{background->width, background->height});
    RestoreAnchor(platform.window, platform.screens, state.anchor);
    if (!skin.information.icon.empty()) ShowTrayIcon(state, platform, skin.information.icon);
    state.tick.RedrawCycle = skin.config.cycle;
    return 1;
}

}  // namespace ostrel
