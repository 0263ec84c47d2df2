#pragma once
#include <cstdint>

#include "base/geometry.h"
#include "shell/app_settings.h"

namespace ostrel {

// A topmost window would cover a screen that runs at a size other than the
// one the program started on (a game, a projector), so it gets out of the way
// meanwhile and comes back with the start-up size.
struct DisplayChangeState {
    Rect StartupMonitorRect;            // the window's monitor when the window was made
    Rect LastMonitorRect;               // as seen at the last display change; all 0 at start
    int32_t MinimisedBeforeChange = 0;  // WinMin when the size last left the start-up one
};

// The rule for a display change that leaves the window's monitor at
// `monitor`. Returns 1 when the program should toggle its minimised state now.
int OnDisplayChange(DisplayChangeState& state, const Rect& monitor, const AppSettings& settings);

}  // namespace ostrel
