/*
 * Builds the context menu as data from the program's current records and hands it to the platform
 * to show. Small helpers fill the submenus, and TopLevel strings the top-level entries together in
 * order. While filling, the skin, interface and drive helpers also record in MenuTables what each
 * item number means; the chosen command arrives later with that number alone, so tables and items
 * must be made in step. An entry that cannot be inserted at the top level is left out and the rest
 * of the menu is still built.
 */
#include "shell/context_menu.h"

#include <cstddef>
#include <cstdio>
#include <string_view>
#include <utility>

#include "metrics/metric_store.h"
#include "platform/shell.h"
#include "resources/string_table.h"
#include "shell/app_platform.h"
#include "shell/app_settings.h"
#include "shell/app_state.h"
#include "shell/command_ids.h"
#include "shell/skin_menu.h"
#include "shell/view_mode_command.h"
#include "shell/window_scale.h"
#include "skin/skin_tree.h"

namespace ostrel {
namespace {

// The View submenu's items, in command order.
constexpr int kViewModeTexts[] = {kTextViewNormal,   kTextViewTopmost,         kTextViewBottom,
                                  kTextViewAutoHide, kTextViewAutoTransparent, kTextViewWallpaper};

// Top-level entries go in at a running position that advances only past an
// entry that went in, so later rules grey what is really there.
struct TopLevel {
    const UiTexts& texts;
    Menu menu;
    int position = 0;

    // Null when the submenu did not go in, and position then stays put. Callers fill the result
    // before they add the next top-level entry.
    Menu* Submenu(int textId) {
        Menu* submenu = InsertSubmenu(menu, position, LoadText(texts, textId));
        if (submenu != nullptr) ++position;
        return submenu;
    }
    // False means that nothing went in; callers test it before GreyLast, which would otherwise
    // grey the entry before.
    bool Item(int commandId, int textId) {
        MenuItem item = MenuCommand(commandId, LoadText(texts, textId));
        if (!InsertMenuItemAt(menu, position, std::move(item))) return false;
        ++position;
        return true;
    }
    void Separator() {
        if (InsertMenuItemAt(menu, position, MenuSeparator())) ++position;
    }
    // Greys the entry that went in last.
    void GreyLast() { GreyMenuItemAt(menu, position - 1); }
};

void AddChecked(Menu& menu, int commandId, std::string text, bool checked) {
    MenuItem item = MenuCommand(commandId, std::move(text));
    item.checked = checked;
    menu.items.push_back(std::move(item));
}

// Compares byte by byte after turning backslashes into slashes, so `skins\blue` equals
// `skins/blue` but `Skins/blue` does not. The length test also keeps the index within b.
bool SameSkinSetting(std::string_view a, std::string_view b) {
    // Settings written by hand may separate with either slash.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] == '\\' ? '/' : a[i];
        const char y = b[i] == '\\' ? '/' : b[i];
        if (x != y) return false;
    }
    return true;
}

void FillSkins(const ContextMenuSources& sources, MenuTables& tables, Menu& submenu) {
    // The table is replaced first, since item numbers are positions in its entries: entry 2 is
    // command 20103, which the dispatcher turns back into 2.
    tables.catalogue = BuildSkinCatalogue(sources.files, sources.skinFolders);
    FillSkinMenu(BuildSkinTree(tables.catalogue, sources.files, sources.codec), submenu);
    // The setting may name a skin that is not in force, so nothing is checked unless a skin is
    // loaded.
    if (sources.SkinLoaded != 1) return;
    const std::vector<std::string>& entries = tables.catalogue.entries;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (!SameSkinSetting(entries[k], sources.settings.Skin)) continue;
        CheckMenuCommand(submenu, CmdSelectSkin + static_cast<int>(k));
        return;
    }
}

// Numbers only the present slots, without gaps. With slots 0 and 2 present, slot 2 gets n = 1,
// command 20302 and the key at index 1. The key list must be empty on entry, and each key is
// pushed together with its item, or later commands would act on the wrong interface.
void FillInterfaces(const ContextMenuSources& sources, MenuTables& tables, Menu& submenu) {
    for (const InterfaceSlot& slot : sources.store.interfaces) {
        if (!slot.present) continue;
        const int n = static_cast<int>(tables.MenuInterfaceKeys.size());
        tables.MenuInterfaceKeys.push_back(slot.macText);
        AddChecked(submenu, CmdToggleInterface + n, MenuLiteralText(slot.description),
                   slot.selected == 1);
    }
}

std::string DriveText(const Shell& shell, char letter) {
    std::string name = shell.DriveDisplayName(letter);
    if (!name.empty()) return name;
    // Room for the four characters of a text such as "(D:)" and its terminator.
    char fallback[8];
    std::snprintf(fallback, sizeof fallback, "(%c:)", letter);
    return fallback;
}

void FillDrives(const ContextMenuSources& sources, MenuTables& tables, Menu& submenu) {
    for (std::size_t i = 0; i < sources.store.drives.size(); ++i) {
        const DriveSlot& slot = sources.store.drives[i];
        if (!slot.present) continue;
        // The slot index is the letter, but the command number counts present drives: with only C
        // and E present, slots 2 and 4 send 20501 and 20502, and the table reads "CE".
        const char letter = static_cast<char>('A' + i);
        const int n = static_cast<int>(tables.MenuDriveLetters.size());
        tables.MenuDriveLetters.push_back(letter);
        AddChecked(submenu, CmdToggleDrive + n, MenuLiteralText(DriveText(sources.shell, letter)),
                   slot.selected == 1);
    }
}

void FillView(const AppSettings& settings, const UiTexts& texts, Menu& submenu) {
    for (std::size_t i = 0; i < std::size(kViewModeTexts); ++i) {
        // Relies on kViewModeTexts following the ids 20601 to 20606 without a gap: i = 4 is
        // CmdViewAutoTransparent, 20605.
        const int command = CmdViewNormal + static_cast<int>(i);
        AddChecked(submenu, command, LoadText(texts, kViewModeTexts[i]),
                   settings.WinView == ViewModeOfCommand(command));
    }
    submenu.items.push_back(MenuSeparator());
    AddChecked(submenu, CmdToggleLock, LoadText(texts, kTextLockPosition), settings.WinLock == 1);
}

void FillTransparency(const AppSettings& settings, Menu& submenu) {
    for (std::size_t k = 0; k < TransparencyLevels.size(); ++k) {
        // Even the longest int with its percent sign takes 12 characters, so 16 bytes hold any
        // level.
        char text[16];
        std::snprintf(text, sizeof text, "%d%%", TransparencyLevels[k]);
        // A Layer that equals none of the levels leaves the submenu without a check mark.
        AddChecked(submenu, CmdSetTransparency + static_cast<int>(k), text,
                   settings.Layer == TransparencyLevels[k]);
    }
}

void FillScale(const AppSettings& settings, const UiTexts& texts, Menu& submenu) {
    for (std::size_t k = 0; k < kWindowScales.size(); ++k) {
        char text[16];
        std::snprintf(text, sizeof text, "%d%%", kWindowScales[k]);
        // A scale of 0 means following the screen and shows that text instead of "0%".
        AddChecked(
            submenu, CmdSetScale + static_cast<int>(k),
            kWindowScales[k] == 0 ? LoadText(texts, kTextScaleFollowScreen) : std::string(text),
            settings.WinScale == kWindowScales[k]);
    }
}

void FillOptions(const ContextMenuSources& sources, Menu& submenu) {
    const UiTexts& texts = sources.texts;
    submenu.items.push_back(MenuCommand(CmdHotkeyDialog, LoadText(texts, kTextHotkeyItem)));
    if (sources.startupLinkPath.empty()) return;
    // Position 1 is the place right after the hotkey item.
    Menu* startup = InsertSubmenu(submenu, 1, LoadText(texts, kTextStartupMenu));
    if (startup == nullptr) return;
    // The link file itself is the record, looked up on each build, so exactly one of the two items
    // is checked.
    const bool registered = sources.shell.FileExists(sources.startupLinkPath);
    AddChecked(*startup, CmdRegisterStartup, LoadText(texts, kTextStartupRegister), registered);
    AddChecked(*startup, CmdRemoveStartup, LoadText(texts, kTextStartupRemove), !registered);
}

void AddSkinEntries(const ContextMenuSources& sources, MenuTables& tables, TopLevel& top) {
    // Without the submenu the previous catalogue stays as it was.
    if (Menu* skins = top.Submenu(kTextSkinMenu)) {
        FillSkins(sources, tables, *skins);
        if (tables.catalogue.entries.empty()) top.GreyLast();
    }
    if (top.Item(CmdSkinInfo, kTextSkinInfoItem) && sources.SkinLoaded == 0) top.GreyLast();
    top.Separator();
}

void AddInterfaceEntries(const ContextMenuSources& sources, MenuTables& tables, TopLevel& top) {
    // Cleared before the submenu is tried, so that if it fails no keys of an earlier menu remain.
    tables.MenuInterfaceKeys.clear();
    Menu* interfaces = top.Submenu(kTextInterfaceMenu);
    const bool made = interfaces != nullptr;
    if (made) {
        FillInterfaces(sources, tables, *interfaces);
        if (interfaces->items.empty()) top.GreyLast();
    }
    // Empty keys show that there are no interfaces only if the submenu was made and filled. If it
    // was not, the item stays usable.
    if (top.Item(CmdClearMaxSpeed, kTextClearMaxSpeedItem) && made &&
        tables.MenuInterfaceKeys.empty()) {
        top.GreyLast();
    }
    top.Separator();
}

void AddDriveEntries(const ContextMenuSources& sources, MenuTables& tables, TopLevel& top) {
    tables.MenuDriveLetters.clear();
    if (Menu* drives = top.Submenu(kTextDriveMenu)) {
        FillDrives(sources, tables, *drives);
        if (drives->items.empty()) top.GreyLast();
    }
    top.Separator();
}

}  // namespace

Menu MakeContextMenu(const ContextMenuSources& sources, MenuTables& tables) {
    TopLevel top{sources.texts};
    AddSkinEntries(sources, tables, top);
    AddInterfaceEntries(sources, tables, top);
    AddDriveEntries(sources, tables, top);
    if (Menu* view = top.Submenu(kTextViewMenu)) FillView(sources.settings, sources.texts, *view);
    if (Menu* levels = top.Submenu(kTextTransparencyMenu)) {
        FillTransparency(sources.settings, *levels);
    }
    if (Menu* sizes = top.Submenu(kTextScaleMenu))
        FillScale(sources.settings, sources.texts, *sizes);
    // Both texts send the same command, which toggles, so the text must follow WinMin.
    top.Item(CmdToggleMinimise, sources.settings.WinMin == 0 ? kTextMinimise : kTextRestore);
    top.Separator();
    if (Menu* options = top.Submenu(kTextOptionsMenu)) FillOptions(sources, *options);
    top.Separator();
    top.Item(CmdAbout, kTextAboutItem);
    top.Item(CmdExit, kTextExit);
    // A member of a local is not moved by a plain return; without std::move the whole menu would
    // be copied.
    return std::move(top.menu);
}

int BuildContextMenu(AppState& state, AppPlatform& platform, Point screen) {
    const ContextMenuSources sources{state.settings,
                                     state.SkinLoaded,
                                     *state.store,
                                     platform.shell,
                                     state.paths.StartupLinkPath,
                                     platform.files,
                                     platform.codec,
                                     state.paths.skinFolders,
                                     state.texts};
    // Fills state.menu before the popup appears, because a chosen item is posted as a command that
    // is looked up there. The tables therefore have to stay unchanged until that command has run.
    const Menu menu = MakeContextMenu(sources, state.menu);
    return platform.menus.ShowPopup(menu, screen);
}

}  // namespace ostrel
