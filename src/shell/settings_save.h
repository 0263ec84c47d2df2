#pragma once

namespace ostrel {

struct AppPlatform;
struct AppState;

// Whether a failed save may put a message box in front of the user: not while
// the program is ending, when nobody is left to answer it and a session's logout
// would wait on it.
enum class SaveFailureNotice { MessageBox, LogOnly };

// Copies nothing: writes state.settings to the settings file as they are. The first
// failure of a run of failures (a read-only or full folder, a file too large to
// rewrite) is told once, on stderr with the file's path and, as `notice` allows, in
// a message box; later failures stay quiet until a save succeeds again, so each
// change tries again without a box each time. Returns 1 when the file was written.
int SaveSettingsTelling(AppState& state, AppPlatform& platform, SaveFailureNotice notice);

}  // namespace ostrel
