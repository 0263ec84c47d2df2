#pragma once

#include "shell/app_settings.h"

namespace ostrel {

class Hotkeys;

// Registers every enabled entry of the set under its index as hotkey id. An
// entry the system refuses (another program holds the combination) is
// disabled in the set, so it is saved disabled. Returns 1 when every enabled
// entry was registered or hotkeys are off as a whole, else 0.
int RegisterHotkeys(HotkeySet& set, Hotkeys& hotkeys);

// Releases every enabled entry; 1 when each release succeeded or hotkeys are
// off as a whole, else 0.
int UnregisterHotkeys(const HotkeySet& set, Hotkeys& hotkeys);

}  // namespace ostrel
