/*
 * Registers and releases the hotkeys of a set, with an entry's index as its id both times, and
 * carries on past a failure.
 */
#include "shell/hotkey_registration.h"

#include <algorithm>

#include "platform/hotkeys.h"

namespace ostrel {
namespace {

// A settings file may claim any count; only the four entries exist.
std::size_t EntryCount(const HotkeySet& set) {
    // Raised to 0 before the cast, since a negative count would become a huge unsigned one: -1
    // gives 0 and 9 gives 4.
    return std::min(static_cast<std::size_t>(std::max(set.count, 0)), kHotkeyCount);
}

}  // namespace

int RegisterHotkeys(HotkeySet& set, Hotkeys& hotkeys) {
    if (set.enabled == 0) return 1;
    int result = 1;
    for (std::size_t i = 0; i < EntryCount(set); ++i) {
        HotkeySetting& entry = set.entries[i];
        if (entry.enabled == 0) continue;
        if (!hotkeys.Register(static_cast<int>(i), entry.modifiers, entry.key)) {
            // This also makes UnregisterHotkeys skip an id that was not obtained.
            entry.enabled = 0;
            result = 0;
        }
    }
    return result;
}

int UnregisterHotkeys(const HotkeySet& set, Hotkeys& hotkeys) {
    if (set.enabled == 0) return 1;
    int result = 1;
    for (std::size_t i = 0; i < EntryCount(set); ++i) {
        if (set.entries[i].enabled == 0) continue;
        if (!hotkeys.Unregister(static_cast<int>(i))) result = 0;
    }
    return result;
}

}  // namespace ostrel
