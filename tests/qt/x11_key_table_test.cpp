/*
 * Checks how virtual key codes become X11 keysyms, how hotkey modifier bits become the masks of a
 * key grab, and how the state of a key event is reduced so that it can be compared with a hotkey.
 * The modifier tests pass the server's layout in as an X11ModifierMasks value, so different
 * layouts can be tried side by side.
 */
#include "platform/qt/x11_key_table.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <xcb/xproto.h>

#include <algorithm>

#include "platform/hotkeys.h"
#include "platform/key_name_table.h"

namespace ostrel {
namespace {

// Letters are given by their capitals and expect the lower-case keysym: 'A' is 65 and gives XK_a,
// while 'a' is 97, another code, and gives 0.
TEST(X11KeyTable, MapsKeyCapsToTheirKeysyms) {
    struct Case {
        int virtualKey;
        uint32_t keysym;
    } cases[] = {
        {'A', XK_a},
        {'Z', XK_z},
        {'0', XK_0},
        {'9', XK_9},
        {112, XK_F1},
        {116, XK_F5},
        {123, XK_F12},
        {37, XK_Left},
        {40, XK_Down},
        {33, XK_Prior},
        {34, XK_Next},
        {13, XK_Return},
        {8, XK_BackSpace},
        // The Japanese key caps.
        {186, XK_colon},
        {187, XK_semicolon},
        {188, XK_comma},
        {189, XK_minus},
        {190, XK_period},
        {191, XK_slash},
        {192, XK_at},
        {219, XK_bracketleft},
        {220, XK_backslash},
        {221, XK_bracketright},
        {222, XK_asciicircum},
        {226, XK_underscore},
        // Codes the key-name table does not use have no keysym.
        {0, 0},
        {7, 0},
        {'a', 0},
        {124, 0},
        {185, 0},
        {227, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeysymForVirtualKey(c.virtualKey), c.keysym) << c.virtualKey;
}

TEST(X11KeyTable, EveryKeyTheHotkeyDialogOffersHasAKeysym) {
    std::vector<uint32_t> seen;
    for (const KeyName& key : KeyNameTable) {
        const uint32_t keysym = KeysymForVirtualKey(key.code);
        EXPECT_NE(keysym, 0u) << key.name;
        // Two keys with one keysym would be the same key to the server, so each is looked up among
        // those before it.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), keysym), 0) << key.name;
        seen.push_back(keysym);
    }
}

TEST(X11KeyTable, TurnsHotkeyModifierBitsIntoTheServersMasks) {
    // The fields are the Alt, Win and Num Lock masks, in that order; Ctrl and Shift have fixed
    // bits in the protocol.
    const X11ModifierMasks masks{XCB_MOD_MASK_1, XCB_MOD_MASK_4, XCB_MOD_MASK_2};
    struct Case {
        int modifiers;
        uint16_t state;
    } cases[] = {
        {0, 0},
        {kHotkeyAlt, XCB_MOD_MASK_1},
        {kHotkeyCtrl | kHotkeyShift, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT},
        {kHotkeyWin, XCB_MOD_MASK_4},
        {kHotkeyAlt | kHotkeyCtrl | kHotkeyShift | kHotkeyWin,
         XCB_MOD_MASK_1 | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(X11ModifiersFor(c.modifiers, masks), c.state) << c.modifiers;
    // A server that puts Alt elsewhere is followed.
    const X11ModifierMasks moved{XCB_MOD_MASK_3, XCB_MOD_MASK_5, 0};
    EXPECT_EQ(X11ModifiersFor(kHotkeyAlt | kHotkeyWin, moved), XCB_MOD_MASK_3 | XCB_MOD_MASK_5);
}

// A grab matches the modifier state exactly, so each lock combination needs its own. Ctrl + Shift
// is 5, Caps Lock adds 2 and Mod2 adds 16, giving 5, 7, 21 and 23.
TEST(X11KeyTable, GrabsCoverEveryCapsLockAndNumLockState) {
    const uint16_t state = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT;
    struct Case {
        uint16_t numLock;
        std::vector<uint16_t> variants;
    } cases[] = {
        {XCB_MOD_MASK_2,
         {state, state | XCB_MOD_MASK_LOCK, state | XCB_MOD_MASK_2,
          state | XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2}},
        // No Num Lock key mapped: only the Caps Lock pair.
        {0, {state, state | XCB_MOD_MASK_LOCK}},
    };
    for (const Case& c : cases) {
        const X11ModifierMasks masks{XCB_MOD_MASK_1, XCB_MOD_MASK_4, c.numLock};
        // The vectors must agree in order too, and a Num Lock mask of 0 must not list a state
        // twice.
        EXPECT_EQ(X11LockVariants(state, masks), c.variants) << c.numLock;
    }
}

// Lock and button bits go but a held Alt stays: 5 | 256 for button 1 gives 5, while 5 | 8 stays 13
// and cannot pass for Ctrl + Shift.
TEST(X11KeyTable, EventStateIgnoresLocksAndPointerButtons) {
    const X11ModifierMasks masks{XCB_MOD_MASK_1, XCB_MOD_MASK_4, XCB_MOD_MASK_2};
    const uint16_t hotkey = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT;
    struct Case {
        uint16_t eventState;
        uint16_t expected;
    } cases[] = {
        {hotkey, hotkey},
        {hotkey | XCB_MOD_MASK_LOCK, hotkey},
        {hotkey | XCB_MOD_MASK_2, hotkey},
        {hotkey | XCB_KEY_BUT_MASK_BUTTON_1, hotkey},
        {hotkey | XCB_MOD_MASK_1, hotkey | XCB_MOD_MASK_1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(X11HotkeyState(c.eventState, masks), c.expected) << c.eventState;
}

}  // namespace
}  // namespace ostrel
