/*
 * Finds the monitor and work area for a window rectangle, falling back to the whole desktop when
 * it lies on no monitor. Both outputs are optional, and they are written only once the queries
 * have succeeded, so a result of 0 leaves them untouched.
 */
#include "platform/win32/win32_screens.h"

#include <windows.h>

namespace ostrel {
namespace {

Rect RectOf(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

}  // namespace

int Win32Screens::MonitorAndWorkArea(const Rect& window, Rect* monitor, Rect* workArea) const {
    if (GetSystemMetrics(SM_CMONITORS) <= 0) return 0;
    const RECT area{window.left, window.top, window.right, window.bottom};
    // The monitor with the largest overlap wins: a window from x 1800 to 2200 across an edge at
    // 1920 has 120 pixels on the left and 280 on the right, so the right one is taken.
    HMONITOR nearest = MonitorFromRect(&area, MONITOR_DEFAULTTONULL);
    if (nearest == nullptr) {
        // On no monitor: the whole desktop, and the primary work area.
        const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
        const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
        // The origin can be negative when a monitor stands left of the primary one: left -1920 and
        // width 3840 give right 1920.
        const Rect desktop{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                           top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
        RECT primaryWork;
        if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &primaryWork, 0)) return 0;
        if (monitor != nullptr) *monitor = desktop;
        if (workArea != nullptr) *workArea = RectOf(primaryWork);
        return 1;
    }
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(nearest, &info)) return 0;
    if (monitor != nullptr) *monitor = RectOf(info.rcMonitor);
    if (workArea != nullptr) *workArea = RectOf(info.rcWork);
    return 1;
}

}  // namespace ostrel
