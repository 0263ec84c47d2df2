/*
 * Reports pointer entry and exit for controls by subclassing them. Track attaches
 * TrackingProcedure with this object as its data, and the procedure passes mouse and destruction
 * messages to the matching methods. The set over_ holds the controls whose entry was reported and
 * whose leave notice is still due, so a run of mouse moves gives one callback. The set tracked_
 * tells the destructor which subclasses to remove.
 */
#include "platform/win32/pointer_tracking.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

namespace ostrel {
namespace {

// Procedure and id together identify the subclass, so removal must pass the same pair as Track.
constexpr UINT_PTR kSubclassId = 0x4F4D;

LRESULT CALLBACK TrackingProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR data) {
    auto* tracking = reinterpret_cast<PointerTracking*>(data);
    switch (message) {
        case WM_MOUSEMOVE:
            tracking->MouseMoved(control);
            break;
        case WM_MOUSELEAVE:
            tracking->MouseLeft(control);
            break;
        case WM_NCDESTROY:
            tracking->Destroyed(control);
            break;
        default:
            break;
    }
    // Handled messages are passed on as well, so the control keeps its own behaviour.
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

PointerTracking::~PointerTracking() {
    // The subclass data points to this object, so a procedure left in place would use a dangling
    // pointer on the next message.
    for (HWND control : tracked_) {
        RemoveWindowSubclass(control, TrackingProcedure, kSubclassId);
    }
}

bool PointerTracking::Track(HWND control) {
    if (control == nullptr) return false;
    if (!SetWindowSubclass(control, TrackingProcedure, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(this))) {
        return false;
    }
    tracked_.insert(control);
    return true;
}

void PointerTracking::MouseMoved(HWND control) {
    if (over_.count(control) != 0) return;
    TRACKMOUSEEVENT leave{};
    leave.cbSize = sizeof(leave);
    leave.dwFlags = TME_LEAVE;
    leave.hwndTrack = control;
    // Without the leave notice the control would stay hovered for good.
    if (!TrackMouseEvent(&leave)) return;
    over_.insert(control);
    callback_(control, true);
}

void PointerTracking::MouseLeft(HWND control) {
    // A leave request ends once its notice is sent. Taking the control out of over_ lets the next
    // move request a new one and report entry again.
    if (over_.erase(control) == 0) return;
    callback_(control, false);
}

void PointerTracking::Destroyed(HWND control) {
    // The window is going away: its subclass must come off now, and its handle must be forgotten
    // so that the destructor does not use it. No callback is made, even if the pointer was over
    // the control.
    RemoveWindowSubclass(control, TrackingProcedure, kSubclassId);
    tracked_.erase(control);
    over_.erase(control);
}

}  // namespace ostrel
