#pragma once
#include <cstdint>
#include <vector>

namespace ostrel {

// The X keysym of the key cap a virtual-key code names, 0 for a code the program
// does not use. The punctuation codes 186 to 226 are the caps of the Japanese
// keyboard layout (':' ';' ',' '-' '.' '/' '@' '[' '\' ']' '^' '_'), whose keysyms
// X finds on whatever key carries that character in the current layout.
uint32_t KeysymForVirtualKey(int virtualKey);

// X modifier masks of the hotkey modifier bits, as this server maps them.
struct X11ModifierMasks {
    uint16_t alt = 0;
    uint16_t win = 0;
    uint16_t numLock = 0;
};

// The X modifier state for a hotkey's modifier bits (Alt 1, Ctrl 2, Shift 4, Win 8).
uint16_t X11ModifiersFor(int hotkeyModifiers, const X11ModifierMasks& masks);

// Every state a grab must cover so the hotkey works whatever the Caps Lock and
// Num Lock states are: the plain state and its Lock, NumLock and both variants.
std::vector<uint16_t> X11LockVariants(uint16_t state, const X11ModifierMasks& masks);

// The part of an event's state that identifies a hotkey: Shift, Ctrl and the
// Mod1-Mod5 bits, without Caps Lock, Num Lock and the pointer buttons.
uint16_t X11HotkeyState(uint16_t eventState, const X11ModifierMasks& masks);

}  // namespace ostrel
