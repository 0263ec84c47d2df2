/*
 * Checks the conversion between a hotkey, given as modifier bits and a key code, and its text,
 * first one way, then the other, then as a round trip over the whole key table. The texts are both
 * shown and read back, so each key name must lead to its own code again.
 */
#include "shell/hotkey_text.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/hotkeys.h"
#include "platform/key_name_table.h"

namespace ostrel::test {
namespace {

TEST(HotkeyText, FormsTexts) {
    const struct {
        int32_t modifiers;
        int32_t key;
        const char* text;  // null: no text
    } cases[] = {
        {kHotkeyCtrl | kHotkeyShift, 116, "Ctrl + Shift + F5"},
        {kHotkeyWin | kHotkeyAlt | kHotkeyShift | kHotkeyCtrl, 65, "Ctrl + Shift + Alt + Win + A"},
        {0, 116, "F5"},
        {kHotkeyAlt, 0, "Alt"},
        {kHotkeyCtrl, 999, "Ctrl"},
        {0, 999, nullptr},
        {0, 0, nullptr},
    };
    for (const auto& c : cases) {
        // A hotkey without any text must return 0 and leave the caller's string alone, which the
        // old content shows.
        std::string text = "old";
        EXPECT_EQ(HotkeyToText(c.modifiers, c.key, text), c.text ? 1 : 0);
        EXPECT_EQ(text, c.text ? c.text : "old");
    }
}

TEST(HotkeyText, ReadsTexts) {
    const struct {
        const char* text;
        int result;
        int32_t modifiers;
        int32_t key;
    } cases[] = {
        {"Ctrl + Shift + F10", 1, 6, 121},
        {"F5", 1, 0, 116},
        {"Ctrl + Shift + /", 1, 6, 191},
        {"Ctrl + Shift + _", 1, 6, 226},
        {"Alt+Win + Space", 1, 9, 32},
        {"CtrlShift F1", 1, 6, 112},
        {"Ctrl + Shift + f5", 0, -1, -1},
        {"Ctrl + Shift +F5", 0, -1, -1},
        {"Ctrl + Shift", 0, -1, -1},
        {"", 0, -1, -1},
        {"F", 1, 0, 70},
    };
    for (const auto& c : cases) {
        int32_t modifiers = -1;
        int32_t key = -1;
        EXPECT_EQ(TextToHotkey(c.text, modifiers, key), c.result) << c.text;
        EXPECT_EQ(modifiers, c.modifiers) << c.text;
        EXPECT_EQ(key, c.key) << c.text;
    }
}

TEST(HotkeyText, EveryKeyNameRoundTrips) {
    std::set<int32_t> codes;
    for (const KeyName& k : KeyNameTable) {
        // Two names with one code could not both survive the round trip, so codes must be unique.
        EXPECT_TRUE(codes.insert(k.code).second) << k.name;
        for (const int32_t modifiers : {0, 1, 6, 15}) {
            std::string text;
            ASSERT_EQ(HotkeyToText(modifiers, k.code, text), 1);
            int32_t readModifiers = -1;
            int32_t readKey = -1;
            ASSERT_EQ(TextToHotkey(text, readModifiers, readKey), 1) << text;
            EXPECT_EQ(readModifiers, modifiers) << text;
            EXPECT_EQ(readKey, k.code) << text;
        }
    }
}

}  // namespace
}  // namespace ostrel::test
