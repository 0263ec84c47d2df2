#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ostrel {

// "Ctrl + Shift + F5": the set modifiers in the order Ctrl, Shift, Alt, Win and the
// key's KeyNameTable name, joined with " + ". Returns 1 and the text, or 0 (text
// untouched) when it would be empty.
int HotkeyToText(int32_t modifiers, int32_t key, std::string& text);

// Reads a hotkey text back. Modifiers are found anywhere in the text; the key is the
// first KeyNameTable name that is the whole text, or its end after a space. Returns 1
// and stores both, or 0 and stores nothing when no key name matches.
int TextToHotkey(std::string_view text, int32_t& modifiers, int32_t& key);

}  // namespace ostrel
