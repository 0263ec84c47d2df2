#pragma once
#include <cstdint>

#include "shell/app_settings.h"

namespace ostrel {

struct AppPlatform;
struct AppState;
class TimerEvents;

// Before the window exists: a fresh store, the paths, the settings file read,
// the chosen interfaces and drives put into their slots, and the user's
// transparency in force.
int InitApplication(AppState& state, AppPlatform& platform);

// The window has just been made: user and computer names, the start-up
// monitor, the tray icon, the performance counters, the hotkeys (message 30
// when some are refused), the skin, then one tick of each timer delivered to
// `ticks` at once and both timers started. Returns 0, or -1 when the tray
// icon cannot be added: the program then does not start.
int OnCreate(AppState& state, AppPlatform& platform, TimerEvents& ticks);

// The window starts hidden while minimised, without a skin, or in the
// auto-hide view, which shows it once the cursor is away.
bool StartsVisible(const AppSettings& settings, int32_t skinLoaded);

// The stacking layer and click-through of the view mode, then the show decision.
void ShowAtStartup(AppState& state, AppPlatform& platform);

// The window goes away: timers first, then the skin with its frame, the
// hotkeys, the performance counters, the interface tables and the tray icon;
// then the window's place and the slots' selections go into the settings,
// which are written to the settings file. While the program runs, changes
// are written a moment after they settle (settings_autosave.h).
void OnDestroy(AppState& state, AppPlatform& platform);

}  // namespace ostrel
