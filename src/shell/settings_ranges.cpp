/*
 * Repairs the numbers and flags of a settings record in place, by clamping, picking the nearest
 * listed level, masking bits or folding flags to 0 or 1. Texts, hotkey keys and last-seen times
 * pass through untouched.
 */
#include "shell/settings_ranges.h"

#include <algorithm>
#include <cstdlib>

#include "shell/window_scale.h"

namespace ostrel {
namespace {

constexpr int32_t kViewModeBits =
    ViewTopmost | ViewBottom | ViewAutoHide | ViewAutoTransparent | ViewClickThrough;

int32_t NearestTransparencyLevel(int32_t layer) {
    // Clamping first keeps the subtractions below from overflowing on extreme input, and turns a
    // layer of 1000 into the last level. It relies on TransparencyLevels being in ascending order.
    const int32_t clamped = std::clamp(layer, TransparencyLevels.front(), TransparencyLevels.back());
    int32_t best = TransparencyLevels.front();
    for (const int32_t level : TransparencyLevels) {
        // Ties go to the lower level: the window stays the more visible.
        if (std::abs(level - clamped) < std::abs(best - clamped)) best = level;
    }
    return best;
}

// The two helpers part on other numbers: 2 is on here but off in OnWhenOne.
int32_t OnWhenNonZero(int32_t value) { return value != 0 ? 1 : 0; }
int32_t OnWhenOne(int32_t value) { return value == 1 ? 1 : 0; }

}  // namespace

void KeepSettingsInRange(AppSettings& s) {
    s.WinPosX = std::clamp(s.WinPosX, -kWindowPositionLimit, kWindowPositionLimit);
    s.WinPosY = std::clamp(s.WinPosY, -kWindowPositionLimit, kWindowPositionLimit);
    s.Layer = NearestTransparencyLevel(s.Layer);
    s.WinView &= kViewModeBits;
    s.WinLock = OnWhenNonZero(s.WinLock);
    s.WinMin = OnWhenOne(s.WinMin);
    s.WinScale = KnownWindowScale(s.WinScale);
    for (int32_t& drive : s.drives) drive = OnWhenOne(drive);
    for (InterfaceSetting& entry : s.interfaces) entry.selected = OnWhenNonZero(entry.selected);
    s.hotkeys.enabled = OnWhenNonZero(s.hotkeys.enabled);
    for (HotkeySetting& entry : s.hotkeys.entries) entry.enabled = OnWhenNonZero(entry.enabled);
}

}  // namespace ostrel
