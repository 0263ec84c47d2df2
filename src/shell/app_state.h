#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "base/geometry.h"
#include "base/surface.h"
#include "metrics/metric_store.h"
#include "metrics/network_interfaces.h"
#include "platform/ui_texts.h"
#include "render/back_buffer.h"
#include "render/window_placement.h"
#include "shell/app_settings.h"
#include "shell/context_menu.h"
#include "shell/display_change.h"
#include "shell/live_costs.h"
#include "shell/settings_autosave.h"
#include "shell/tick_state.h"
#include "skin/skin.h"
#include "skin/skin_caches.h"
#include "skin/skin_folders.h"

namespace ostrel {

// Where the program and its files are. Folders end without a separator
// except ExeFolder, which ends with one so names can be appended.
struct AppPaths {
    std::string ExePath;
    std::string ExeFolder;
    SkinFolders skinFolders;  // the program's skins, then the user's
    std::string SettingsPath;
    std::string StartupLinkPath;  // the autostart entry; empty when the desktop has none
};

// The tray shows the program's own icon, or the active skin's when it has one.
struct TrayIcons {
    Surface TrayIconOwn;
    Surface TrayIconCurrent;  // empty before the icon is first added
};

// A window drag in progress: the client point of the press that started it.
struct DragState {
    int32_t Dragging = 0;
    Point DragOrigin;
};

// The active skin and everything made for it. The caches hold the images and
// fonts its elements point into; the back buffer is its frame.
struct ActiveSkin {
    std::unique_ptr<Skin> skin;
    SkinCaches caches;
    BackBuffer backBuffer;
};

// The program's process-wide records, in one place. They are read and
// written only on the UI thread; every function that needs them is handed
// this record, so a test makes a fresh one.
struct AppState {
    AppPaths paths;
    AppSettings settings;
    SettingsAutosave autosave;  // what the settings file holds, for writing changes
    std::unique_ptr<MetricStore> store = std::make_unique<MetricStore>();
    InterfaceTables tables;
    TickState tick;
    WindowAnchor anchor;
    DisplayChangeState display;
    DragState drag;
    TrayIcons tray;
    ActiveSkin active;
    MenuTables menu;                  // what the last context menu listed, for its commands
    int32_t SkinLoaded = 0;           // result of the last skin activation
    int32_t SettingsSaveFailing = 0;  // the last save failed, and the user has been told
    LiveCosts costs;                  // measured only when enabled (--verbose)
    UiTexts texts;                    // the user's language, chosen at start
    // The skin file the command line chose for this run, empty for the
    // setting's. It gives way once the user picks a skin: a menu choice
    // clears it, a skin button changes the setting from what it was at start.
    std::string commandLineSkin;
    std::string skinSettingAtStart;
};

}  // namespace ostrel
