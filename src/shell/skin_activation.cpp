#include "shell/skin_activation.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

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

std::unique_ptr<Skin> LoadNamedSkin(AppState& state, AppPlatform& platform) {
    FoundSkinFile found;
    if (!FindSkinFile(platform.files, state.paths.skinFolders, state.settings.Skin, found)) {
        return nullptr;
    }
    SkinDocument document;
    if (!ReadSkinDocument(document, platform.files, platform.codec, found.path)) return nullptr;
    SkinBuildContext context{document,
                             SkinFolderTree{platform.files, found.root},
                             platform.images,
                             platform.fonts,
                             state.active.caches,
                             StandardElementLoaders()};
    std::unique_ptr<Skin> skin = BuildSkin(context, found.path);
    ReleaseSkinDocument(document);
    // The skin runs without the images its budget left out; the log says which.
    const std::string warnings = ImageBudgetWarnings(state.active.caches.images, found.path);
    if (!warnings.empty()) std::fputs(warnings.c_str(), stderr);
    return skin;
}

void ShowTrayIcon(AppState& state, AppPlatform& platform, const Surface& icon) {
    state.tray.TrayIconCurrent = icon;
    // A failed update leaves the old picture; the program runs on either way.
    if (!icon.empty()) SetTrayIcon(platform.tray, icon, TrayOperation::Modify, kProgramName);
}

void UnloadSkin(AppState& state, AppPlatform& platform) {
    if (state.active.skin) RecordAnchor(platform.window, platform.screens, state.anchor);
    ReleaseActiveSkin(state.active);
    ShowTrayIcon(state, platform, state.tray.TrayIconOwn);
}

bool LoadSkinOrDefault(AppState& state, AppPlatform& platform) {
    state.active.skin = LoadNamedSkin(state, platform);
    if (state.active.skin) return true;
    ProgramMessageBox(platform.dialogs, LoadText(kTextSkinNotFound), MessageIcon::Information);
    state.settings.Skin = std::string(kDefaultSkinSetting);
    state.active.skin = LoadNamedSkin(state, platform);
    if (state.active.skin) return true;
    ProgramMessageBox(platform.dialogs, LoadText(kTextSkinLoadFailed), MessageIcon::Warning);
    return false;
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
    if (!LoadSkinOrDefault(state, platform)) return 0;
    const Skin& skin = *state.active.skin;
    const Surface* background = skin.background.image;
    if (!CreateBackBuffer(state.active.backBuffer, background, platform.canvases)) return 0;
    StartSampling(state, before, SamplersShownBy(skin));
    platform.window.Resize(Size{background->width, background->height});
    RestoreAnchor(platform.window, platform.screens, state.anchor);
    if (!skin.information.icon.empty()) ShowTrayIcon(state, platform, skin.information.icon);
    state.tick.RedrawCycle = skin.config.cycle;
    return 1;
}

}  // namespace ostrel
