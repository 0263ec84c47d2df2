#pragma once

namespace ostrel {

// Every user action reaches the program as one of these command ids: menu
// items, skin buttons, hotkeys, the tray icon, F5, the display-change rule and
// a second start of the program. A range id is its first id plus the item's
// position; the ranges are as wide as the id space reserved for them.
inline constexpr int CmdSelectSkin = 20101;
inline constexpr int CmdSelectSkinRange = 80;
inline constexpr int CmdSkinInfo = 20201;
inline constexpr int CmdToggleInterface = 20301;
inline constexpr int CmdToggleInterfaceRange = 21;
inline constexpr int CmdClearMaxSpeed = 20401;
inline constexpr int CmdToggleDrive = 20501;
inline constexpr int CmdToggleDriveRange = 27;
inline constexpr int CmdViewNormal = 20601;
inline constexpr int CmdViewTopmost = 20602;
inline constexpr int CmdViewBottom = 20603;
inline constexpr int CmdViewAutoHide = 20604;
inline constexpr int CmdViewAutoTransparent = 20605;
inline constexpr int CmdViewWallpaper = 20606;
inline constexpr int CmdToggleLock = 20607;
inline constexpr int CmdSetTransparency = 20701;
inline constexpr int CmdSetTransparencyRange = 100;
inline constexpr int CmdToggleMinimise = 20801;
inline constexpr int CmdHotkeyDialog = 20901;
inline constexpr int CmdRegisterStartup = 21001;
inline constexpr int CmdRemoveStartup = 21002;
inline constexpr int CmdAbout = 21101;
inline constexpr int CmdExit = 21102;
inline constexpr int CmdSetScale = 21201;
inline constexpr int CmdSetScaleRange = 4;
inline constexpr int CmdReloadSkin = 25001;
inline constexpr int CmdActivate = 25002;

}  // namespace ostrel
