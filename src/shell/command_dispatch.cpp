#include "shell/command_dispatch.h"

#include "platform/main_window.h"
#include "platform/timers.h"
#include "shell/app_frame.h"
#include "shell/app_platform.h"
#include "shell/app_state.h"
#include "shell/command_ids.h"
#include "skin/skin_activation.h"

namespace ostrel {
namespace {

void HideIfVisible(MainWindow& window) {
    if (window.IsVisible()) window.Hide();
}

// The first visible frame after a restore is a current one.
void ToggleMinimise(AppState& state, AppPlatform& platform) {
    state.settings.WinMin = state.settings.WinMin == 0 ? 1 : 0;
    if (state.settings.WinMin == 1) {
        HideIfVisible(platform.window);
        return;
    }
    ComposeAppFrame(state, platform, ComposeMode::Full);
    if (!platform.window.IsVisible() && state.SkinLoaded == 1) platform.window.Restore();
}

void ReloadSkin(AppState& state, AppPlatform& platform) {
    state.SkinLoaded = ActivateSkin(state, platform);
    if (state.SkinLoaded == 0) {
        HideIfVisible(platform.window);
        return;
    }
    ComposeAppFrame(state, platform, ComposeMode::Full);
    if (!platform.window.IsVisible() && state.settings.WinMin == 0) platform.window.Restore();
}

}  // namespace

int DispatchCommand(AppState& state, AppPlatform& platform, int commandId) {
    switch (commandId) {
        case CmdToggleMinimise:
            ToggleMinimise(state, platform);
            break;
        case CmdReloadSkin:
            ReloadSkin(state, platform);
            break;
        case CmdActivate:
            // The running instance has come forward already; a minimised one
            // is restored too.
            if (state.settings.WinMin == 1) platform.timers.PostCommand(CmdToggleMinimise);
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace ostrel
