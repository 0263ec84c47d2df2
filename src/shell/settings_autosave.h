#pragma once
#include <cstdint>

#include "shell/app_settings.h"

namespace ostrel {

class MainWindow;
struct AppPlatform;
struct AppState;

// Sampling ticks (250 ms each) the settings must keep still before a change
// is written: a drag, or a run through the transparency levels, writes once.
inline constexpr int32_t kAutosaveQuietTicks = 2;

// The settings a change has to be written against.
struct SettingsAutosave {
    bool started = false;  // the first tick takes the settings as start-up left them
    AppSettings saved;     // what the file was last given, or held at start-up
    AppSettings pending;   // the latest value that differs from it
    int32_t quietTicks = 0;
};

// The settings as the file gets them now: the records' settings with the
// window's current place and the slots' selections.
AppSettings SettingsToSave(const AppState& state, const MainWindow& window);

// SettingsToSave with the keys that tie the drive letters to their file
// systems as the system gives them now, for a write; asked only then.
AppSettings SettingsToWrite(const AppState& state, AppPlatform& platform);

// Whether two records hold the same choices. The time an interface was last
// seen moves on by itself while the program runs: it is written with the
// next change, never for its own sake.
bool SameChoices(const AppSettings& a, const AppSettings& b);

// One sampling tick with the settings as they are `now`: true when they
// differ from the saved ones and have kept still for kAutosaveQuietTicks,
// so they are to be written now. The caller then marks them saved.
bool AutosaveDue(SettingsAutosave& autosave, const AppSettings& now);

// Writes the settings of now when a change has settled and no drag is in
// progress; the first call only notes the settings start-up left. A write
// that fails is not tried again until the next change: the exit tries once
// more.
void OnAutosaveTick(AppState& state, AppPlatform& platform);

// Writes the settings of now at once, for the end of a run that cannot tear
// down in order (the display went away); a failure goes to stderr only.
// Returns 1 when the file was written.
int SaveSettingsNow(AppState& state, AppPlatform& platform);

}  // namespace ostrel
