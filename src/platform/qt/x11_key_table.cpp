#include "platform/qt/x11_key_table.h"

#include <X11/keysym.h>
#include <xcb/xproto.h>

#include <algorithm>

namespace ostrel {

namespace {

struct KeyPair {
    int virtualKey;
    uint32_t keysym;
};

constexpr KeyPair kNamedKeys[] = {
    {8, XK_BackSpace},      {9, XK_Tab},           {13, XK_Return},       {27, XK_Escape},
    {32, XK_space},         {33, XK_Prior},        {34, XK_Next},         {35, XK_End},
    {36, XK_Home},          {37, XK_Left},         {38, XK_Up},           {39, XK_Right},
    {40, XK_Down},          {45, XK_Insert},       {46, XK_Delete},       {186, XK_colon},
    {187, XK_semicolon},    {188, XK_comma},       {189, XK_minus},       {190, XK_period},
    {191, XK_slash},        {192, XK_at},          {219, XK_bracketleft}, {220, XK_backslash},
    {221, XK_bracketright}, {222, XK_asciicircum}, {226, XK_underscore},
};

}  // namespace

uint32_t KeysymForVirtualKey(int virtualKey) {
    // Letters map to the lower-case keysym, the first one on the key.
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return XK_a + static_cast<uint32_t>(virtualKey - 'A');
    if (virtualKey >= '0' && virtualKey <= '9')
        return XK_0 + static_cast<uint32_t>(virtualKey - '0');
    if (virtualKey >= 112 && virtualKey <= 123)
        return XK_F1 + static_cast<uint32_t>(virtualKey - 112);
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.virtualKey == virtualKey) return pair.keysym;
    }
    return 0;
}

uint16_t X11ModifiersFor(int hotkeyModifiers, const X11ModifierMasks& masks) {
    uint16_t state = 0;
    if (hotkeyModifiers & 1) state |= masks.alt;
    if (hotkeyModifiers & 2) state |= XCB_MOD_MASK_CONTROL;
    if (hotkeyModifiers & 4) state |= XCB_MOD_MASK_SHIFT;
    if (hotkeyModifiers & 8) state |= masks.win;
    return state;
}

std::vector<uint16_t> X11LockVariants(uint16_t state, const X11ModifierMasks& masks) {
    const uint16_t locks[] = {0, XCB_MOD_MASK_LOCK, masks.numLock,
                              static_cast<uint16_t>(XCB_MOD_MASK_LOCK | masks.numLock)};
    std::vector<uint16_t> variants;
    for (uint16_t lock : locks) {
        const uint16_t variant = static_cast<uint16_t>(state | lock);
        if (std::find(variants.begin(), variants.end(), variant) == variants.end()) {
            variants.push_back(variant);
        }
    }
    return variants;
}

uint16_t X11HotkeyState(uint16_t eventState, const X11ModifierMasks& masks) {
    const uint16_t relevant = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 |
                              XCB_MOD_MASK_2 | XCB_MOD_MASK_3 | XCB_MOD_MASK_4 | XCB_MOD_MASK_5;
    return static_cast<uint16_t>(eventState & relevant & ~masks.numLock);
}

}  // namespace ostrel
