#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "platform/menus.h"
#include "platform/ui_texts.h"
#include "skin/skin_catalogue.h"

namespace ostrel {

class FileSystem;
class Shell;
class TextCodec;
struct AppPlatform;
struct AppSettings;
struct AppState;
struct MetricStore;

// What a context menu leaves behind for the commands its items send, until
// the next menu is built: the catalogue its skin items number, and the
// interface (by MAC text) and the drive letter of each item, in item order.
struct MenuTables {
    SkinCatalogue catalogue;
    std::vector<std::string> MenuInterfaceKeys;
    std::string MenuDriveLetters;
};

// Everything the menu shows.
struct ContextMenuSources {
    const AppSettings& settings;
    int32_t SkinLoaded;
    const MetricStore& store;
    const Shell& shell;
    const std::string& startupLinkPath;  // empty when the desktop has no autostart folder
    const FileSystem& files;
    const TextCodec& codec;
    const SkinFolders& skinFolders;
    UiTexts texts;  // the language of the menu's own texts
};

// The context menu as it stands now, its texts from the string table: the
// skins (the skin folders scanned afresh), skin information, the interfaces
// and drives the samplers have seen, the view modes, the transparency levels,
// minimise or restore, the options, About and Exit. Greyed where there is
// nothing to act on, with check marks for what is in force. Fills `tables`
// for the commands of the items.
Menu MakeContextMenu(const ContextMenuSources& sources, MenuTables& tables);

// Builds the menu from the program's records and shows it at a screen point;
// a chosen item comes back as a posted command. 1 when the menu was shown, 0
// when it could not be.
int BuildContextMenu(AppState& state, AppPlatform& platform, Point screen);

}  // namespace ostrel
