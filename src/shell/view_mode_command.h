#pragma once
#include <cstdint>

namespace ostrel {

class MainWindow;
struct AppSettings;
struct TickState;

// The WinView value a view command (CmdViewNormal to CmdViewWallpaper) sets,
// or -1 for any other id.
int32_t ViewModeOfCommand(int commandId);

// Puts the view mode in force at once: click-through (left alone while a
// Ctrl+Shift reveal holds it off), the stacking layer, and visibility, which
// the auto-hide mode leaves to the next poll. Leaving auto-transparency brings
// back the user's transparency for the next frame; nothing is pushed here.
void SetViewMode(int32_t winView, AppSettings& settings, TickState& tick, MainWindow& window,
                 int32_t dragging, int32_t skinLoaded);

}  // namespace ostrel
