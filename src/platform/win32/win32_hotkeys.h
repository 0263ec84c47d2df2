#pragma once
#include <windows.h>

#include <map>

#include "platform/hotkeys.h"
#include "platform/win32/win32_message_window.h"

namespace ostrel {

// The system's own system-wide hotkeys: RegisterHotKey on a message-only
// window of this object, whose WM_HOTKEY messages reach the handler.
class Win32Hotkeys final : public Hotkeys, private MessageReceiver {
public:
    // Makes the window; nothing else is needed. Every hotkey still registered
    // is released when the object goes.
    Win32Hotkeys();
    ~Win32Hotkeys() override;
    Win32Hotkeys(const Win32Hotkeys&) = delete;
    Win32Hotkeys& operator=(const Win32Hotkeys&) = delete;

    // False when the window could not be made; every registration fails then.
    bool isReady() const { return window_ != nullptr; }
    HWND window() const { return window_; }

    // A held key does not repeat the hotkey (MOD_NOREPEAT). Modifier bits
    // beyond the four are ignored.
    int Register(int id, int modifiers, int virtualKey) override;
    int Unregister(int id) override;
    void SetHandler(Handler handler) override { handler_ = std::move(handler); }

private:
    struct Combination {
        UINT modifiers = 0;
        UINT key = 0;
    };

    LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND window_ = nullptr;
    std::map<int, Combination> registered_;  // by hotkey id
    Handler handler_;
};

// The system's modifier flags for the program's modifier bits.
UINT SystemHotkeyModifiers(int modifiers);

}  // namespace ostrel
