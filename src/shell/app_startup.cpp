#include "metrics/performance_counters.h"
#include "platform/dialogs.h"
#include "platform/main_window.h"
#include "platform/shell.h"
#include "platform/system_info.h"
#include "render/window_placement.h"
#include "resources/program_icon.h"
#include "resources/string_table.h"
#include "shell/app_lifecycle.h"
#include "shell/app_platform.h"
#include "shell/app_state.h"
#include "shell/hotkey_registration.h"
#include "shell/metric_selections.h"
#include "shell/program_messages.h"
#include "shell/settings_file.h"
#include "shell/startup_shortcut.h"
#include "shell/tick_driver.h"
#include "shell/tray_icon.h"
#include "shell/window_layer.h"
#include "shell/skin_activation.h"
#include "skin/skin_folders.h"

namespace ostrel {

int InitApplication(AppState& state, AppPlatform& platform) {
    InitMetricStore(*state.store);
    AppPaths& paths = state.paths;
    paths.ExePath = platform.shell.ExecutablePath();
    paths.ExeFolder = platform.shell.ExecutableFolder();
    paths.skinFolders = LocateSkinFolders(platform.files, paths.ExeFolder,
                                          platform.shell.SharedDataFolders(),
                                          platform.shell.UserDataFolder());
    paths.SettingsPath =
        MakeSettingsPath(platform.files, platform.shell.UserConfigFolder(), paths.ExePath);
    if (FindStartupFolder(platform.shell, paths.StartupLinkPath)) {
        RefreshStartupShortcut(platform.shell, paths.StartupLinkPath);
    }
    LoadSettingsFile(state.settings, platform.files, paths.SettingsPath);
    CopySelectionsIntoStore(state.settings, *state.store);
    platform.system.SetDriveKeys(state.settings.driveKeys);
    state.tick.EffectiveTransparency = state.settings.Layer;
    return 1;
}

int OnCreate(AppState& state, AppPlatform& platform, TimerEvents& ticks) {
    MetricStore& store = *state.store;
    platform.system.QueryUserName(store.userName);
    platform.system.QueryComputerName(store.computerName);
    GetMonitorAndWorkArea(platform.window, platform.screens, &state.display.StartupMonitorRect,
                          nullptr);
    state.tray.TrayIconOwn = ProgramIconSmall();
    state.tray.TrayIconCurrent = state.tray.TrayIconOwn;
    // The icon is the way back to a hidden or click-through window.
    if (!SetTrayIcon(platform.tray, state.tray.TrayIconOwn, TrayOperation::Add, kProgramName)) {
        return -1;
    }
    InitPerformanceCounters(store, platform.system);
    if (!RegisterHotkeys(state.settings.hotkeys, platform.hotkeys)) {
        ProgramMessageBox(platform.dialogs, LoadText(kTextHotkeyRegisterFailed),
                          MessageIcon::Warning);
    }
    state.SkinLoaded = ActivateSkin(state, platform);
    StartTickTimers(platform.timers, ticks, state.settings.WinMin);
    return 0;
}

bool StartsVisible(const AppSettings& settings, int32_t skinLoaded) {
    return settings.WinMin == 0 && skinLoaded == 1 && (settings.WinView & ViewAutoHide) == 0;
}

void ShowAtStartup(AppState& state, AppPlatform& platform) {
    const AppSettings& settings = state.settings;
    // The stacking layer and click-through go on before the window is
    // mapped, so the window manager places it in its layer at once.
    platform.window.SetLayer(WindowLayerFor(settings.WinView, state.drag.Dragging));
    platform.window.SetClickThrough((settings.WinView & ViewClickThrough) != 0);
    if (StartsVisible(settings, state.SkinLoaded)) {
        platform.window.Show();
    } else {
        platform.window.Hide();
    }
}

}  // namespace ostrel
