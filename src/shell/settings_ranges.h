#pragma once
#include <cstdint>

#include "shell/app_settings.h"

namespace ostrel {

// A window position further from the origin than this is no place on any screen:
// the X protocol carries coordinates in 16 bits, and the position plus a window's
// size must stay far from the ends of a 32-bit integer.
inline constexpr int32_t kWindowPositionLimit = 32767;

// Brings every value read from the settings file to one the program can set
// itself, so that a hand-edited or damaged file never takes the program outside
// what it was made for (an integer overflow, a flag that is neither on nor off):
// - WinPosX and WinPosY are clamped to +-kWindowPositionLimit;
// - Layer becomes the nearest transparency level the menu offers (0 to 90);
// - WinView keeps only the view-mode bits;
// - WinLock, hotkey Enable and each hotkey's flag are 0 or 1, non-zero meaning
//   on, as the code that acts on them reads them;
// - WinMin and each drive flag are 1 only when they were 1, as the code that acts
//   on them reads them, else 0;
// - an interface's selected flag is 0 or 1 as already parsed;
// - WinScale is one of the sizes the menu offers, else 0 (follow the screen).
void KeepSettingsInRange(AppSettings& settings);

}  // namespace ostrel
