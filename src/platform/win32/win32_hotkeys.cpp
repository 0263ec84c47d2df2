#include "platform/win32/win32_hotkeys.h"

namespace ostrel {
namespace {

constexpr wchar_t kClassName[] = L"OstrelMonitorHotkeys";

}  // namespace

UINT SystemHotkeyModifiers(int modifiers) {
    UINT flags = 0;
    if ((modifiers & kHotkeyAlt) != 0) flags |= MOD_ALT;
    if ((modifiers & kHotkeyCtrl) != 0) flags |= MOD_CONTROL;
    if ((modifiers & kHotkeyShift) != 0) flags |= MOD_SHIFT;
    if ((modifiers & kHotkeyWin) != 0) flags |= MOD_WIN;
    return flags;
}

Win32Hotkeys::Win32Hotkeys() {
    window_ = CreateHelperWindow(kClassName, HelperWindowKind::MessageOnly, this);
}

Win32Hotkeys::~Win32Hotkeys() {
    for (const auto& entry : registered_) UnregisterHotKey(window_, entry.first);
    DestroyHelperWindow(window_);
}

int Win32Hotkeys::Register(int id, int modifiers, int virtualKey) {
    if (window_ == nullptr || id < kFirstHotkeyId || id > kLastHotkeyId) return 0;
    if (registered_.count(id) != 0) return 0;
    // Virtual-key codes run from 1 to 254.
    if (virtualKey < 1 || virtualKey > 254) return 0;
    const Combination combination{SystemHotkeyModifiers(modifiers), static_cast<UINT>(virtualKey)};
    // Another id of this program holding the same keys is refused here, not
    // left to the system, whose answer for its own window varies.
    for (const auto& entry : registered_) {
        if (entry.second.modifiers == combination.modifiers && entry.second.key == combination.key) {
            return 0;
        }
    }
    // Held by another program: the system refuses it.
    if (!RegisterHotKey(window_, id, combination.modifiers | MOD_NOREPEAT, combination.key)) return 0;
    registered_[id] = combination;
    return 1;
}

int Win32Hotkeys::Unregister(int id) {
    const auto found = registered_.find(id);
    if (found == registered_.end()) return 0;
    registered_.erase(found);
    return UnregisterHotKey(window_, id) != 0 ? 1 : 0;
}

LRESULT Win32Hotkeys::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HOTKEY) {
        const int id = static_cast<int>(wParam);
        if (handler_ && registered_.count(id) != 0) handler_(id);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace ostrel
