#pragma once
#include <string_view>

#include "platform/dialogs.h"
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

// The About dialog's texts; its link is kProjectAddress.
inline constexpr std::string_view kAboutNameLine = "Ostrel Monitor Version 1.00";
inline constexpr std::string_view kAboutNotice = "© 2025 Ostrel Monitor";

// What the skin information dialog shows until a skin fills it.
inline constexpr std::string_view kSkinInfoPlaceholder = "xxxxxxxxx";

DialogTemplate AboutDialogTemplate();
DialogTemplate SkinInfoDialogTemplate();
DialogTemplate HotkeyDialogTemplate();

}  // namespace ostrel
