#pragma once
#include <string>
#include <string_view>

#include "platform/ui_texts.h"

namespace ostrel {

// The program's name as the system knows it: the settings folder, the
// autostart entry's file. What the user reads is ProgramTitle.
inline constexpr std::string_view kProgramName = "Ostrel Monitor";

// The program's name as the user reads it: message box captions, the tray
// tip, the autostart entry.
std::string ProgramTitle(const UiTexts& texts);

// Ids of the string table's texts (menu items and messages). The table holds
// them in English; the user's catalogue gives them in the user's language.
enum StringId : int {
    kTextSkinMenu = 1,
    kTextSkinInfoItem = 2,
    kTextInterfaceMenu = 3,
    kTextClearMaxSpeedItem = 4,
    kTextDriveMenu = 5,
    kTextViewMenu = 6,
    kTextViewNormal = 7,
    kTextViewTopmost = 8,
    kTextViewBottom = 9,
    kTextViewAutoHide = 10,
    kTextViewAutoTransparent = 11,
    kTextViewWallpaper = 12,
    kTextLockPosition = 13,
    kTextTransparencyMenu = 14,
    kTextMinimise = 15,
    kTextRestore = 16,
    kTextOptionsMenu = 17,
    kTextHotkeyItem = 18,
    kTextStartupMenu = 19,
    kTextStartupRegister = 20,
    kTextStartupRemove = 21,
    kTextAboutItem = 22,
    kTextExit = 23,
    kTextSkinNotFound = 24,
    kTextSkinLoadFailed = 25,
    kTextAskRegisterStartup = 26,
    kTextAskRemoveStartup = 27,
    kTextAskUpdateStartup = 28,
    kTextSystemTooOld = 29,
    kTextHotkeyRegisterFailed = 30,
    kTextSettingsNotSaved = 31,
    kTextScaleMenu = 32,
    kTextScaleFollowScreen = 33,
};

// The UTF-8 text with this id in the user's language, or an empty text for an
// id the table does not hold.
std::string LoadText(const UiTexts& texts, int id);

}  // namespace ostrel
