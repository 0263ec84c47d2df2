#include "shell/settings_autosave.h"

#include "platform/main_window.h"
#include "platform/system_info.h"
#include "shell/app_platform.h"
#include "shell/app_state.h"
#include "shell/metric_selections.h"
#include "shell/settings_save.h"

namespace ostrel {
namespace {

AppSettings WithoutLastSeen(AppSettings settings) {
    for (InterfaceSetting& entry : settings.interfaces) entry.lastSeen = 0;
    return settings;
}

}  // namespace

AppSettings SettingsToSave(const AppState& state, const MainWindow& window) {
    AppSettings settings = state.settings;
    Rect rect;
    if (window.ScreenRect(rect)) {
        settings.WinPosX = rect.left;
        settings.WinPosY = rect.top;
    }
    CopySelectionsIntoSettings(*state.store, settings);
    return settings;
}

AppSettings SettingsToWrite(const AppState& state, AppPlatform& platform) {
    AppSettings settings = SettingsToSave(state, platform.window);
    platform.system.QueryDriveKeys(settings.driveKeys);
    return settings;
}

bool SameChoices(const AppSettings& a, const AppSettings& b) {
    return WithoutLastSeen(a) == WithoutLastSeen(b);
}

bool AutosaveDue(SettingsAutosave& autosave, const AppSettings& now) {
    if (SameChoices(now, autosave.saved)) {
        autosave.quietTicks = 0;
        return false;
    }
    if (!SameChoices(now, autosave.pending)) {
        autosave.pending = now;
        autosave.quietTicks = 0;
        return false;
    }
    return ++autosave.quietTicks >= kAutosaveQuietTicks;
}

void OnAutosaveTick(AppState& state, AppPlatform& platform) {
    // A drag that pauses has not ended: its place is written once, after
    // the release.
    if (state.drag.Dragging != 0) return;
    const AppSettings now = SettingsToSave(state, platform.window);
    if (!state.autosave.started) {
        // What start-up made of the file (interfaces found, hotkeys refused)
        // is written at exit or with the first change, not at every start.
        state.autosave.started = true;
        state.autosave.saved = now;
        return;
    }
    if (!AutosaveDue(state.autosave, now)) return;
    // The window's place and the selections are kept in the records from
    // now on too; nothing reads them there before the next start.
    state.settings = SettingsToWrite(state, platform);
    // A save the user did not ask for puts no message box in front of them;
    // a failure is told once on stderr.
    SaveSettingsTelling(state, platform, SaveFailureNotice::LogOnly);
    state.autosave.saved = state.settings;
}

int SaveSettingsNow(AppState& state, AppPlatform& platform) {
    state.settings = SettingsToWrite(state, platform);
    // Nobody is left to answer a message box.
    const int result = SaveSettingsTelling(state, platform, SaveFailureNotice::LogOnly);
    if (result) state.autosave.saved = state.settings;
    return result;
}

}  // namespace ostrel
