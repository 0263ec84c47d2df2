#pragma once
#include <functional>

namespace ostrel {

// Modifier bits of a hotkey.
constexpr int kHotkeyAlt = 1;
constexpr int kHotkeyCtrl = 2;
constexpr int kHotkeyShift = 4;
constexpr int kHotkeyWin = 8;

// The program's hotkey ids.
constexpr int kFirstHotkeyId = 0;
constexpr int kLastHotkeyId = 3;

// System-wide key combinations that reach the program wherever the focus is.
// Keys are virtual-key codes: 'A'-'Z' and '0'-'9' as their characters, F1-F12
// 112-123, and the codes of the program's key-name table.
class Hotkeys {
public:
    using Handler = std::function<void(int id)>;

    virtual ~Hotkeys() = default;
    // Returns 1 when the combination now reaches the program as `id`; 0 when the id
    // is out of range or already in use, the key is not on the keyboard, or the
    // combination is held by another program or by another id of this one.
    virtual int Register(int id, int modifiers, int virtualKey) = 0;
    // Returns 1 when `id` was registered and is now released, else 0.
    virtual int Unregister(int id) = 0;
    // Called on the UI thread with the id each time a registered combination is
    // pressed.
    virtual void SetHandler(Handler handler) = 0;
};

}  // namespace ostrel
