#include "platform/win32/win32_input.h"

#include <windows.h>

namespace ostrel {
namespace {

bool KeyDown(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

}  // namespace

int Win32Input::CursorPosition(Point& out) const {
    POINT cursor;
    if (!GetCursorPos(&cursor)) return 0;
    out = Point{cursor.x, cursor.y};
    return 1;
}

bool Win32Input::IsShiftDown() const { return KeyDown(VK_SHIFT); }

bool Win32Input::IsCtrlDown() const { return KeyDown(VK_CONTROL); }

// The physical key: with the buttons swapped the left button is the one the
// system calls right.
bool Win32Input::IsLeftButtonDown() const {
    return KeyDown(GetSystemMetrics(SM_SWAPBUTTON) != 0 ? VK_RBUTTON : VK_LBUTTON);
}

bool Win32Input::IsPopupMenuOpen() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetCurrentThreadId(), &info)) return false;
    // Windows marks a tracked popup with both flags, Wine with the menu mode
    // only; the program has no menu bar, so either means one of its popups.
    return (info.flags & (GUI_POPUPMENUMODE | GUI_INMENUMODE)) != 0;
}

}  // namespace ostrel
