#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace ostrel {

inline constexpr std::size_t kHotkeyCount = 4;

// One of the program's hotkeys as the user set it: whether it is used and the
// combination it is registered with.
struct HotkeySetting {
    int32_t enabled = 0;
    int32_t modifiers = 0;  // kHotkeyAlt, kHotkeyCtrl, ... of platform/hotkeys.h
    int32_t key = 0;        // virtual-key code

    bool operator==(const HotkeySetting&) const = default;
};

// The hotkeys together: the settings keep them, the hotkey dialog edits them and
// the registration hands them to the Hotkeys service.
struct HotkeySet {
    int32_t enabled = 0;  // 0: no hotkey is registered at all
    int32_t count = static_cast<int32_t>(kHotkeyCount);
    std::array<HotkeySetting, kHotkeyCount> entries{};

    bool operator==(const HotkeySet&) const = default;
};

}  // namespace ostrel
