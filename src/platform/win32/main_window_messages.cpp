#include "platform/win32/main_window_messages.h"

#include <windows.h>
#include <windowsx.h>

namespace ostrel {
namespace {

// Signed: a captured pointer left or above the window has negative ones.
Point ClientPoint(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

bool DeliverMainWindowMessage(MainWindowEvents& events, unsigned message, unsigned long long wParam,
                              long long lParam, long long& result) {
    result = 0;
    switch (message) {
        case WM_MOUSEMOVE:
            events.OnMouseMove(ClientPoint(lParam));
            return true;
        case WM_LBUTTONDOWN:
            events.OnLeftPress(ClientPoint(lParam));
            return true;
        case WM_LBUTTONUP:
            events.OnLeftRelease(ClientPoint(lParam));
            return true;
        case WM_RBUTTONDOWN:
            events.OnRightPress(ClientPoint(lParam));
            return true;
        case WM_KEYDOWN:
            if (wParam != VK_F5) return false;
            events.OnReloadKey();
            return true;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) events.OnDeactivated();
            return false;
        case WM_MOVE:
            events.OnMoved();
            return true;
        case WM_DISPLAYCHANGE:
            events.OnDisplayChanged();
            return true;
        case WM_SETTINGCHANGE:
            // Other settings leave the window where it is.
            if (wParam == SPI_SETWORKAREA) events.OnWorkAreaChanged();
            return false;
        case WM_QUERYENDSESSION:
            // The settings are saved now: the process may not see the end
            // of the session's messages.
            events.OnSessionEnd();
            result = TRUE;
            return true;
        case WM_ENDSESSION:
            if (wParam != FALSE) events.OnSessionEnd();
            return true;
        case WM_CLOSE:
            // The program decides when it closes; it saves its settings first.
            events.OnCloseRequest();
            return true;
        default:
            return false;
    }
}

}  // namespace ostrel
