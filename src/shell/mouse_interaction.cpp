/*
 * Turns left-button presses and releases into window drags and skin button commands. A press off
 * the buttons starts a drag; a release first lets the button under the cursor act, then ends the
 * drag. DragState carries the drag from one event to the next, and button commands are posted to
 * the timers' queue, not run here.
 */
#include "shell/mouse_interaction.h"

#include "platform/main_window.h"
#include "platform/timers.h"
#include "shell/app_settings.h"
#include "shell/app_state.h"
#include "shell/button_state.h"
#include "shell/command_ids.h"
#include "shell/skin_change_target.h"
#include "shell/window_layer.h"

namespace ostrel {
namespace {

// 0 stands for a function without a command; ClickButton then posts nothing.
int CommandOf(FunctionCode function) {
    switch (function) {
        case FunctionCode::SkinChange:
            return CmdReloadSkin;
        case FunctionCode::SkinInfo:
            return CmdSkinInfo;
        case FunctionCode::ClearMaxSpeed:
            return CmdClearMaxSpeed;
        case FunctionCode::Version:
            return CmdAbout;
        case FunctionCode::Minimum:
            return CmdToggleMinimise;
        case FunctionCode::Exit:
            return CmdExit;
        default:
            return 0;
    }
}

bool InBottomMode(const AppSettings& settings) { return (settings.WinView & ViewBottom) != 0; }

}  // namespace

void StartDrag(DragState& drag, const AppSettings& settings, MainWindow& window, Point client) {
    if (settings.WinLock != 0) return;
    drag.Dragging = 1;
    drag.DragOrigin = client;
    window.CaptureMouse();
    // Dragging is already 1 here, because the layer is computed from it; EndDrag likewise clears
    // it before asking for the layer.
    if (InBottomMode(settings)) window.SetLayer(WindowLayerFor(settings.WinView, drag.Dragging));
    window.Raise();
}

void EndDrag(DragState& drag, const AppSettings& settings, MainWindow& window, DragEnd reason) {
    // A release goes on even without a drag, as after a press on a button; a deactivation then
    // leaves capture and layer alone.
    if (reason == DragEnd::Deactivation && drag.Dragging == 0) return;
    drag.Dragging = 0;
    window.ReleaseMouse();
    if (InBottomMode(settings)) window.SetLayer(WindowLayerFor(settings.WinView, drag.Dragging));
}

void ClickButton(const MouseTargets& targets) {
    const ButtonElement* button = ButtonUnderCursor(targets.buttons, targets.window, targets.input);
    if (button == nullptr) return;
    const int command = CommandOf(button->function);
    if (command == 0) return;
    // The setting changes before the reload is posted, so the new skin name is in place whenever
    // that command runs.
    if (button->function == FunctionCode::SkinChange) {
        targets.settings.Skin = SkinChangeTarget(targets.files, targets.skinFolders,
                                                 targets.settings.Skin, button->targetSkin);
    }
    targets.timers.PostCommand(command);
}

void PressOnWindow(DragState& drag, const MouseTargets& targets, Point client) {
    if (ButtonUnderCursor(targets.buttons, targets.window, targets.input) != nullptr) return;
    StartDrag(drag, targets.settings, targets.window, client);
}

void ReleaseOnWindow(DragState& drag, const MouseTargets& targets) {
    ClickButton(targets);
    EndDrag(drag, targets.settings, targets.window, DragEnd::Release);
}

}  // namespace ostrel
