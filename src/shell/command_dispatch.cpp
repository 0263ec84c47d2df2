/*
 * Turns one command id into the action behind it, working on the shared AppState and the platform
 * services. An id is first tried against the numbered ranges and the view modes; what none of them
 * claims goes to a switch over the single commands. Several handlers compose a new frame after
 * their change, and some post a further command instead of running it in place. The number in a
 * skin, interface or drive command refers to the tables the last context menu left in state.menu.
 */
#include "shell/command_dispatch.h"

#include "platform/main_window.h"
#include "platform/timers.h"
#include "shell/app_frame.h"
#include "shell/app_platform.h"
#include "shell/app_state.h"
#include "shell/command_ids.h"
#include "shell/dialog_commands.h"
#include "shell/hotkey_dialog_command.h"
#include "shell/menu_commands.h"
#include "shell/startup_commands.h"
#include "shell/view_mode_command.h"
#include "shell/window_scale.h"
#include "shell/skin_activation.h"

namespace ostrel {
namespace {

void HideIfVisible(MainWindow& window) {
    if (window.IsVisible()) window.Hide();
}

// The first visible frame after a restore is a current one.
void ToggleMinimise(AppState& state, AppPlatform& platform) {
    // Any nonzero value counts as minimised here and becomes 0, so after this line WinMin is 0 or
    // 1.
    state.settings.WinMin = state.settings.WinMin == 0 ? 1 : 0;
    SetUiPolling(state.tick, platform.timers, state.settings.WinMin);
    if (state.settings.WinMin == 1) {
        HideIfVisible(platform.window);
        return;
    }
    ComposeAppFrame(state, platform, ComposeMode::Full);
    // Without a loaded skin WinMin is 0 by now and yet the window stays hidden; ReloadSkin shows
    // it once a skin activates.
    if (!platform.window.IsVisible() && state.SkinLoaded == 1) platform.window.Restore();
}

void ReloadSkin(AppState& state, AppPlatform& platform) {
    state.SkinLoaded = ActivateSkin(state, platform);
    // Without a skin the window is only hidden and WinMin keeps its value, so a later successful
    // reload can tell whether to bring the window back.
    if (state.SkinLoaded == 0) {
        HideIfVisible(platform.window);
        return;
    }
    // Composed even while minimised; only the restore below depends on WinMin.
    ComposeAppFrame(state, platform, ComposeMode::Full);
    if (!platform.window.IsVisible() && state.settings.WinMin == 0) platform.window.Restore();
}

// The item number of a range command, or -1 outside the range.
int RangeIndex(int commandId, int first, int width) {
    // With CmdSetScale at 21201 and a width of 4, id 21204 gives 3 and 21205 gives -1.
    const int k = commandId - first;
    return k >= 0 && k < width ? k : -1;
}

// The commands that number an item of the last menu or a level; 1 when the
// id lies in one of their ranges.
int DispatchRangeCommand(AppState& state, AppPlatform& platform, int commandId) {
    if (const int k = RangeIndex(commandId, CmdSelectSkin, CmdSelectSkinRange); k >= 0) {
        // Activated from the queue, so the menu is gone before the skin changes.
        if (SelectCatalogueSkin(state.menu, k, state.settings)) {
            state.commandLineSkin.clear();
            platform.timers.PostCommand(CmdReloadSkin);
        }
        return 1;
    }
    if (const int k = RangeIndex(commandId, CmdToggleInterface, CmdToggleInterfaceRange); k >= 0) {
        // The id is used up even when the toggle reports false; only the new frame is left out.
        if (ToggleMenuInterface(state.menu, k, *state.store)) {
            ComposeAppFrame(state, platform, ComposeMode::Full);
        }
        return 1;
    }
    if (const int k = RangeIndex(commandId, CmdToggleDrive, CmdToggleDriveRange); k >= 0) {
        if (ToggleMenuDrive(state.menu, k, *state.store)) {
            ComposeAppFrame(state, platform, ComposeMode::Full);
        }
        return 1;
    }
    if (const int k = RangeIndex(commandId, CmdSetTransparency, CmdSetTransparencyRange); k >= 0) {
        if (SetTransparencyLevel(k, state.settings, state.tick)) {
            ComposeAppFrame(state, platform, ComposeMode::ButtonsOnly);
        }
        return 1;
    }
    if (const int k = RangeIndex(commandId, CmdSetScale, CmdSetScaleRange); k >= 0) {
        SetWindowScale(k, state, platform);
        return 1;
    }
    // The result must stay negative for CmdToggleLock, 20607, which directly follows the view ids
    // and is handled by the switch in DispatchCommand.
    if (const int32_t winView = ViewModeOfCommand(commandId); winView >= 0) {
        SetViewMode(winView, state.settings, state.tick, platform.window, state.drag.Dragging,
                    state.SkinLoaded);
        return 1;
    }
    return 0;
}

}  // namespace

int DispatchCommand(AppState& state, AppPlatform& platform, int commandId) {
    // Ranges come first, so none may grow over a single id: the transparency range ends at 20800,
    // and one more would swallow CmdToggleMinimise, 20801.
    if (DispatchRangeCommand(state, platform, commandId)) return 0;
    switch (commandId) {
        case CmdSkinInfo:
            RunSkinInfoCommand(state, platform);
            break;
        case CmdClearMaxSpeed:
            ClearMaxSpeeds(*state.store);
            break;
        case CmdToggleLock:
            state.settings.WinLock = state.settings.WinLock == 0 ? 1 : 0;
            break;
        case CmdHotkeyDialog:
            RunHotkeyDialogCommand(state.settings.hotkeys, platform.hotkeys, platform.dialogs,
                                   state.texts);
            break;
        case CmdRegisterStartup:
            RegisterStartup(platform.shell, platform.dialogs, state.texts,
                            state.paths.StartupLinkPath);
            break;
        case CmdRemoveStartup:
            RemoveStartup(platform.shell, platform.dialogs, state.texts,
                          state.paths.StartupLinkPath);
            break;
        case CmdAbout:
            RunAboutCommand(platform, state.texts);
            break;
        case CmdExit:
            // The orderly close, as when the window manager closes the window.
            platform.window.PostCloseRequest();
            break;
        case CmdToggleMinimise:
            ToggleMinimise(state, platform);
            break;
        case CmdReloadSkin:
            ReloadSkin(state, platform);
            break;
        // The check on WinMin is needed because the posted command toggles: sent for a window that
        // is not minimised, it would hide it.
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
