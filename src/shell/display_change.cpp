/*
 * Decides from the monitor's rectangle whether a display change should toggle the minimised state;
 * the toggling is left to the caller.
 */
#include "shell/display_change.h"

namespace ostrel {

int OnDisplayChange(DisplayChangeState& state, const Rect& monitor, const AppSettings& settings) {
    if (monitor == state.LastMonitorRect) return 0;
    int toggle = 0;
    const Rect& startup = state.StartupMonitorRect;
    // A monitor whose origin moved is another arrangement, not another size.
    if (monitor.left == startup.left && monitor.top == startup.top) {
        if (monitor.right == startup.right && monitor.bottom == startup.bottom) {
            // A topmost window toggled away on going from 1920x1080 to 1280x720 is minimised by
            // now, so returning to 1920x1080 toggles it back.
            toggle = settings.WinMin == 1 && state.MinimisedBeforeChange == 0;
        } else {
            state.MinimisedBeforeChange = settings.WinMin;
            toggle = settings.WinMin == 0 && (settings.WinView & ViewTopmost) != 0;
        }
    }
    state.LastMonitorRect = monitor;
    return toggle;
}

}  // namespace ostrel
