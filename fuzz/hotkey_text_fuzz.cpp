// Hotkey texts come from the settings file, which the user may edit by hand.
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "shell/hotkey_text.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int32_t modifiers = -7, key = -7;
    if (!TextToHotkey(fuzz::AsText(data, size), modifiers, key)) {
        fuzz::Require(modifiers == -7 && key == -7);
        return 0;
    }
    // What was read back must write out as a text that reads back the same,
    // or the hotkey would change every time the settings are saved.
    std::string text;
    fuzz::Require(HotkeyToText(modifiers, key, text) == 1);
    int32_t modifiers2 = 0, key2 = 0;
    fuzz::Require(TextToHotkey(text, modifiers2, key2) == 1);
    fuzz::Require(modifiers2 == modifiers && key2 == key);
    return 0;
}
