#pragma once
#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/ui_texts.h"
#include "resources/project_address.h"

namespace ostrel {

enum DialogResourceId : int {
    kDialogAbout = 103,
    kDialogSkinInfo = 104,
    kDialogHotkeys = 105,
};

// Control ids of the three dialogs.
enum DialogControlId : int {
    kAboutLink = 1000,
    kSkinInfoName = 1001,
    kSkinInfoAuthor = 1002,
    kSkinInfoHomePage = 1003,
    kSkinInfoDescription = 1004,
    kHotkeysEnable = 1005,
    kHotkeysFirstRowBox = 1006,   // 1006..1009, one per hotkey entry
    kHotkeysFirstRowList = 1010,  // 1010..1013
};

inline constexpr std::string_view kDialogFontFace = "MS UI Gothic";
inline constexpr int kDialogFontPoints = 9;

// The About dialog's line with the program's name and version; its link is
// kProjectAddress.
std::string AboutNameLine(const UiTexts& texts);

// What the skin information dialog shows until a skin fills it.
inline constexpr std::string_view kSkinInfoPlaceholder = "xxxxxxxxx";

// The dialogs with their texts in the user's language.
DialogTemplate AboutDialogTemplate(const UiTexts& texts);
DialogTemplate SkinInfoDialogTemplate(const UiTexts& texts);
DialogTemplate HotkeyDialogTemplate(const UiTexts& texts);

}  // namespace ostrel
