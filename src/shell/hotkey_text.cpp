/*
 * Converts hotkeys to text and back through one modifier list and one key name table, so both
 * directions share their names.
 */
#include "shell/hotkey_text.h"

#include "platform/hotkeys.h"
#include "platform/key_name_table.h"

namespace ostrel {
namespace {

struct ModifierName {
    int32_t bit;
    std::string_view name;
};

// The order in which texts are formed.
constexpr ModifierName kModifierNames[] = {
    {kHotkeyCtrl, "Ctrl"}, {kHotkeyShift, "Shift"}, {kHotkeyAlt, "Alt"}, {kHotkeyWin, "Win"}};

// The space test keeps a short name from matching the tail of a longer one: in "Ctrl + F5" the
// name "5" has an F before it and fails, while "F5" passes.
bool NameMatches(std::string_view text, std::string_view name) {
    if (name.size() >= text.size()) return name == text;
    return text.ends_with(name) && text[text.size() - name.size() - 1] == ' ';
}

}  // namespace

int HotkeyToText(int32_t modifiers, int32_t key, std::string& text) {
    std::string joined;
    const auto add = [&joined](std::string_view part) {
        if (!joined.empty()) joined += " + ";
        joined += part;
    };
    for (const ModifierName& m : kModifierNames) {
        if (modifiers & m.bit) add(m.name);
    }
    // A code missing from the table adds nothing, so set modifiers alone still make a text and
    // return 1.
    for (const KeyName& k : KeyNameTable) {
        if (k.code == key) {
            add(k.name);
            break;
        }
    }
    if (joined.empty()) return 0;
    text = std::move(joined);
    return 1;
}

int TextToHotkey(std::string_view text, int32_t& modifiers, int32_t& key) {
    for (const KeyName& k : KeyNameTable) {
        if (!NameMatches(text, k.name)) continue;
        int32_t found = 0;
        for (const ModifierName& m : kModifierNames) {
            if (text.find(m.name) != std::string_view::npos) found |= m.bit;
        }
        modifiers = found;
        key = k.code;
        return 1;
    }
    return 0;
}

}  // namespace ostrel
