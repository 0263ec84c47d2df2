/*
 * Centres a window over its owner, or over a monitor when the owner is of no use. CentringFrameFor
 * picks the reference rectangle and the work area, CentredPositionOver combines them with the
 * window's present size, and CentreOverOwner moves the window there. A false from one step ends
 * the ones after it.
 */
#include "platform/win32/win32_window_centring.h"

#include <windows.h>

#include "platform/window_centring.h"

namespace ostrel {
namespace {

Rect RectOf(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

bool OwnerShown(HWND owner) {
    // A minimised window still counts as visible, but its rectangle lies off the screen, hence the
    // IsIconic test.
    return owner != nullptr && IsWindow(owner) && IsWindowVisible(owner) && !IsIconic(owner);
}

}  // namespace

bool CentringFrameFor(HWND owner, CentringFrame* frame) {
    HMONITOR monitor = nullptr;
    RECT ownerRect{};
    const bool overOwner = OwnerShown(owner) && GetWindowRect(owner, &ownerRect);
    if (overOwner) {
        monitor = MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST);
    } else {
        POINT cursor{};
        if (!GetCursorPos(&cursor)) cursor = POINT{0, 0};
        monitor = MonitorFromPoint(cursor, MONITOR_DEFAULTTOPRIMARY);
    }
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (monitor == nullptr || !GetMonitorInfoW(monitor, &info)) return false;
    // The reference on a monitor is its full area, taskbar included; only workArea leaves the
    // taskbar out.
    frame->reference = overOwner ? RectOf(ownerRect) : RectOf(info.rcMonitor);
    frame->workArea = RectOf(info.rcWork);
    return true;
}

bool CentredPositionOver(HWND window, HWND owner, Point* at) {
    RECT own{};
    CentringFrame frame;
    if (!GetWindowRect(window, &own) || !CentringFrameFor(owner, &frame)) return false;
    *at = CentredPosition(frame.reference, Size{own.right - own.left, own.bottom - own.top},
                          frame.workArea);
    return true;
}

bool CentreOverOwner(HWND window, HWND owner) {
    Point at;
    if (!CentredPositionOver(window, owner, &at)) return false;
    // The flags make Windows ignore the null z-order window and the zero sizes, and keep the focus
    // where it is.
    return SetWindowPos(window, nullptr, at.x, at.y, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) != 0;
}

}  // namespace ostrel
