#include "metrics/performance_counters.h"
#include "platform/diagnostics.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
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
#include "shell/hotkey_text.h"
#include "shell/metric_selections.h"
#include "shell/program_messages.h"
#include "shell/settings_file.h"
#include "shell/skin_activation.h"
#include "shell/startup_shortcut.h"
#include "shell/tick_driver.h"
#include "shell/tray_icon.h"
#include "shell/window_layer.h"
#include "skin/skin_folders.h"

namespace ostrel {
namespace {

// For --verbose: which hotkeys now reach the program and which were refused.
void ReportHotkeys(const HotkeySet& wanted, const HotkeySet& registered, const UiTexts& texts,
                   Diagnostics& diagnostics) {
    if (!wanted.enabled) {
        diagnostics.Found(texts.Translate("hotkeys: switched off"));
        return;
    }
    for (std::size_t i = 0; i < wanted.entries.size(); ++i) {
        const HotkeySetting& entry = wanted.entries[i];
        if (!entry.enabled) continue;
        std::string key;
        HotkeyToText(entry.modifiers, entry.key, key);
        diagnostics.Found(FillIn(
            registered.entries[i].enabled
                ? texts.Translate("hotkey %s: registered")
                : texts.Translate("hotkey %s: refused (another program holds it, or the key is "
                                  "not on this keyboard); switched off"),
            {key}));
    }
}

}  // namespace

int InitApplication(AppState& state, AppPlatform& platform) {
    InitMetricStore(*state.store);
    AppPaths& paths = state.paths;
    paths.ExePath = platform.shell.ExecutablePath();
    paths.ExeFolder = platform.shell.ExecutableFolder();
    paths.skinFolders =
        LocateSkinFolders(platform.files, paths.ExeFolder, platform.shell.SharedDataFolders(),
                          platform.shell.UserDataFolder());
    paths.SettingsPath =
        MakeSettingsPath(platform.files, platform.shell.UserConfigFolder(), paths.ExePath);
    if (FindStartupFolder(platform.shell, paths.StartupLinkPath)) {
        RefreshStartupShortcut(platform.shell, state.texts, paths.StartupLinkPath);
    }
    platform.diagnostics.Found(
        FillIn(platform.files.FileExists(paths.SettingsPath)
                   ? state.texts.Translate("settings file: %s")
                   : state.texts.Translate("settings file: %s (not there yet: defaults are used)"),
               {ShownPath(paths.SettingsPath, platform.files)}));
    LoadSettingsFile(state.settings, platform.files, paths.SettingsPath);
    state.skinSettingAtStart = state.settings.Skin;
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
    if (!SetTrayIcon(platform.tray, state.tray.TrayIconOwn, TrayOperation::Add,
                     ProgramTitle(state.texts))) {
        return -1;
    }
    InitPerformanceCounters(store, platform.system);
    const HotkeySet wanted = state.settings.hotkeys;
    const int registered = RegisterHotkeys(state.settings.hotkeys, platform.hotkeys);
    ReportHotkeys(wanted, state.settings.hotkeys, state.texts, platform.diagnostics);
    if (!registered) {
        ProgramMessageBox(platform.dialogs, state.texts,
                          LoadText(state.texts, kTextHotkeyRegisterFailed), MessageIcon::Warning);
    }
    // The skin's first size on the screen is already the chosen one.
    platform.window.SetFrameScale(state.settings.WinScale);
    state.SkinLoaded = ActivateSkin(state, platform);
    StartTickTimers(state.tick, platform.timers, ticks, state.settings.WinMin);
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
