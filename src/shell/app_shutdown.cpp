#include "metrics/network_interfaces.h"
#include "metrics/performance_counters.h"
#include "platform/main_window.h"
#include "shell/app_lifecycle.h"
#include "shell/app_platform.h"
#include "shell/app_state.h"
#include "shell/hotkey_registration.h"
#include "shell/settings_autosave.h"
#include "shell/settings_save.h"
#include "shell/skin_activation.h"
#include "shell/tick_driver.h"
#include "shell/tray_icon.h"

namespace ostrel {

void OnDestroy(AppState& state, AppPlatform& platform) {
    // Nothing may draw or sample while the records go away.
    StopTickTimers(state.tick, platform.timers);
    ReleaseActiveSkin(state.active);
    state.menu = MenuTables{};
    UnregisterHotkeys(state.settings.hotkeys, platform.hotkeys);
    ClosePerformanceCounters(*state.store, platform.system);
    FreeInterfaceTables(state.tables);
    RemoveTrayIcon(platform.tray);
    state.settings = SettingsToWrite(state, platform);
    SaveSettingsTelling(state, platform, SaveFailureNotice::LogOnly);
}

}  // namespace ostrel
