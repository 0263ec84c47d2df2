/*
 * Translates view menu commands into WinView values and applies such a value to the settings, the
 * tick state and the window. The two steps are separate, so the caller must sort out the -1 of a
 * foreign id before calling SetViewMode.
 */
#include "shell/view_mode_command.h"

#include <iterator>

#include "platform/main_window.h"
#include "shell/app_settings.h"
#include "shell/command_ids.h"
#include "shell/tick_state.h"
#include "shell/window_layer.h"

namespace ostrel {
namespace {

// Normal, topmost, bottom, auto-hide (+ topmost), auto-transparent
// (+ click-through + topmost), wallpaper (click-through + bottom).
constexpr int32_t kViewModes[] = {0, 1, 2, 5, 25, 18};

}  // namespace

int32_t ViewModeOfCommand(int commandId) {
    // The id's distance from CmdViewNormal is the table index, so ids and table must keep the same
    // order: CmdViewNormal + 3 gives 5.
    const int k = commandId - CmdViewNormal;
    if (k < 0 || k >= static_cast<int>(std::size(kViewModes))) return -1;
    return kViewModes[k];
}

void SetViewMode(int32_t winView, AppSettings& settings, TickState& tick, MainWindow& window,
                 int32_t dragging, int32_t skinLoaded) {
    settings.WinView = winView;
    if (tick.RevealActive == 0) window.SetClickThrough((winView & ViewClickThrough) != 0);
    if ((winView & ViewAutoTransparent) == 0) tick.EffectiveTransparency = settings.Layer;
    window.SetLayer(WindowLayerFor(winView, dragging));
    if ((winView & ViewAutoHide) != 0) return;
    // A window hidden under the earlier mode would otherwise stay hidden, but a minimised one or
    // one without a skin is left alone.
    if (!window.IsVisible() && settings.WinMin == 0 && skinLoaded == 1) window.Restore();
}

}  // namespace ostrel
