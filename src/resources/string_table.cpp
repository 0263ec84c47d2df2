#include "resources/string_table.h"

namespace ostrel {

namespace {

struct Entry {
    int id;
    std::string_view text;
};

constexpr Entry kTable[] = {
    {kTextSkinMenu, Untranslated("&Skin")},
    {kTextSkinInfoItem, Untranslated("S&kin Information...")},
    {kTextInterfaceMenu, Untranslated("&Interfaces")},
    {kTextClearMaxSpeedItem, Untranslated("&Clear Maximum Speeds")},
    {kTextDriveMenu, Untranslated("&Drives")},
    {kTextViewMenu, Untranslated("&View")},
    {kTextViewNormal, Untranslated("Normal")},
    {kTextViewTopmost, Untranslated("Always on Top")},
    {kTextViewBottom, Untranslated("Always at the Bottom")},
    {kTextViewAutoHide, Untranslated("Hide Automatically")},
    {kTextViewAutoTransparent, Untranslated("Turn Transparent Automatically")},
    {kTextViewWallpaper, Untranslated("Stay on the Wallpaper")},
    {kTextLockPosition, Untranslated("Lock Position")},
    {kTextTransparencyMenu, Untranslated("Transparency &Level")},
    {kTextMinimise, Untranslated("Mi&nimise")},
    {kTextRestore, Untranslated("&Restore")},
    {kTextOptionsMenu, Untranslated("&Options")},
    {kTextHotkeyItem, Untranslated("&Hotkeys...")},
    {kTextStartupMenu, Untranslated("Start&up")},
    {kTextStartupRegister, Untranslated("&Add")},
    {kTextStartupRemove, Untranslated("&Delete")},
    {kTextAboutItem, Untranslated("&About")},
    {kTextExit, Untranslated("E&xit")},
    {kTextSkinNotFound, Untranslated("The skin was not found. The default skin will be loaded.")},
    {kTextSkinLoadFailed, Untranslated("The skin could not be loaded.")},
    {kTextAskRegisterStartup,
     Untranslated("Add a shortcut to Startup, so that the program starts when you log in?")},
    {kTextAskRemoveStartup, Untranslated("Remove the shortcut from Startup?")},
    {kTextAskUpdateStartup, Untranslated("Update the shortcut in Startup?")},
    {kTextSystemTooOld, Untranslated("The program needs Windows 2000 or later.")},
    {kTextHotkeyRegisterFailed,
     Untranslated("A hotkey could not be registered.\nThe hotkeys that failed are switched off.")},
    {kTextSettingsNotSaved,
     Untranslated("The settings could not be saved.\nThey are saved again when a setting next "
                  "changes.")},
    {kTextScaleMenu, Untranslated("Si&ze")},
    {kTextScaleFollowScreen, Untranslated("Follow the Screen")},
};

}  // namespace

std::string LoadText(const UiTexts& texts, int id) {
    for (const Entry& entry : kTable) {
        if (entry.id == id) return std::string(texts.Translate(entry.text));
    }
    return std::string();
}

std::string ProgramTitle(const UiTexts& texts) {
    return std::string(texts.Translate(Untranslated("Ostrel Monitor")));
}

}  // namespace ostrel
