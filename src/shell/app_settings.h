#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/hotkey_set.h"
#include "skin/skin_catalogue.h"

namespace ostrel {

// View-mode bits of AppSettings::WinView; each is tested on its own.
inline constexpr int32_t ViewTopmost = 0x01;
inline constexpr int32_t ViewBottom = 0x02;
inline constexpr int32_t ViewAutoHide = 0x04;
inline constexpr int32_t ViewAutoTransparent = 0x08;
inline constexpr int32_t ViewClickThrough = 0x10;

inline constexpr std::size_t kInterfaceSettingCount = 20;
inline constexpr std::size_t kDriveSettingCount = 26;  // A to Z
inline constexpr std::size_t kMacTextMaxBytes = 19;

// The transparency submenu's levels in percent, item k showing level k.
inline constexpr std::array<int32_t, 16> TransparencyLevels{0,  10, 20, 25, 30, 35, 40, 45,
                                                            50, 55, 60, 65, 70, 75, 80, 90};

// What the four hotkeys do (Function1 to Function4) is fixed; these are the keys
// they get until the user changes them.
inline constexpr std::array<std::string_view, kHotkeyCount> kHotkeyDefaultTexts{
    "Ctrl + Shift + /", "Ctrl + Shift + _", "Ctrl + Shift + F5", "Ctrl + Shift + F6"};

inline constexpr std::string_view kDefaultSkinSetting = "Default/skin.ini";

struct InterfaceSetting {
    int32_t selected = 0;
    std::string macText;   // "%2.2x:...", at most kMacTextMaxBytes
    int64_t lastSeen = 0;  // seconds since 1970-01-01 UTC

    bool operator==(const InterfaceSetting&) const = default;
};

// The user's choices that outlive a run.
struct AppSettings {
    int32_t WinPosX = 0;
    int32_t WinPosY = 0;
    std::string Skin;   // the skin's "skin.ini" relative to the skin folder
    int32_t Layer = 0;  // transparency in percent
    int32_t WinView = 0;
    int32_t WinLock = 0;
    int32_t WinMin = 0;
    int32_t WinScale = 0;  // frame pixels in percent of device pixels; 0 follows the screen
    std::array<InterfaceSetting, kInterfaceSettingCount> interfaces{};
    std::array<int32_t, kDriveSettingCount> drives{};
    // [Disk] "Volume%c": the volume each letter was given to, where the system
    // letters the volumes itself; empty for a letter never given.
    std::array<std::string, kDriveSettingCount> driveKeys{};
    HotkeySet hotkeys;

    bool operator==(const AppSettings&) const = default;
};

}  // namespace ostrel
