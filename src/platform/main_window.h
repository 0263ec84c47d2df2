#pragma once
#include <cstdint>

#include "base/geometry.h"
#include "base/surface.h"

namespace ostrel {

// What the one main window reports to the program. Every call arrives on the
// UI thread from the event loop, one at a time.
class MainWindowEvents {
public:
    virtual ~MainWindowEvents() = default;

    // Pointer events carry client coordinates: (0, 0) is the window's top-left pixel.
    virtual void OnMouseMove(Point client) = 0;
    virtual void OnLeftPress(Point client) = 0;
    virtual void OnLeftRelease(Point client) = 0;
    virtual void OnRightPress(Point client) = 0;
    // F5 while the window has the keyboard focus.
    virtual void OnReloadKey() = 0;
    virtual void OnDeactivated() = 0;
    // The window's position changed, whoever moved it.
    virtual void OnMoved() = 0;
    // The work area (the monitor less docked bars) changed.
    virtual void OnWorkAreaChanged() = 0;
    // A monitor's resolution or arrangement changed.
    virtual void OnDisplayChanged() = 0;
    // The user or the window manager asks the window to close.
    virtual void OnCloseRequest() = 0;
    // The session is ending (log-out, shutdown, termination request): the
    // program must save and leave now.
    virtual void OnSessionEnd() = 0;
    // A notification area (system tray) appeared after the program started.
    virtual void OnNotificationAreaRestarted() = 0;
    // The connection to the display is gone: the process ends as soon as
    // this returns, and the window cannot be used any more. Save what must
    // outlive the run; tear nothing down.
    virtual void OnDisplayLost() = 0;
};

// Where the window sits among the others.
enum class WindowLayer {
    Normal,
    Topmost,  // above normal windows
    Bottom,   // below normal windows, kept there by the window manager
};

// The program's one frameless tool window without taskbar entry. Its pixels
// come only from pushed frames; it never paints anything of its own.
class MainWindow {
public:
    virtual ~MainWindow() = default;

    // Events go to `events` from now on; null stops them.
    virtual void SetEvents(MainWindowEvents* events) = 0;

    // Show and give it the keyboard focus.
    virtual void Show() = 0;
    virtual void ShowWithoutActivation() = 0;
    // Show again after a hide or an iconification by the window manager, and activate.
    virtual void Restore() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;

    // A disabled window takes no input; it is disabled while one of the
    // program's modal dialogs or message boxes is open.
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;

    virtual void SetLayer(WindowLayer layer) = 0;
    // Top of its layer.
    virtual void Raise() = 0;
    // Bring to the front and give it the keyboard focus.
    virtual void Foreground() = 0;

    // Screen pixels. Each returns 1, or 0 when the window system refused.
    virtual int Move(Point topLeft) = 0;
    // The window's size for frames of `frame` pixels: on the screen it is
    // that at the frame scale. 1, or 0 when the window system refused.
    virtual int Resize(Size frame) = 0;
    // The window's rectangle on the screen; 1, or 0 when it cannot be read.
    virtual int ScreenRect(Rect& out) const = 0;

    // How large a frame pixel is shown: at `percent` (100, 150, 200) of a
    // device pixel of the screen, or with 0 as the screen's own scale makes
    // it (one screen pixel; two device pixels each way on a screen of ratio
    // 2). The window keeps its top-left corner and takes the new size.
    virtual void SetFrameScale(int32_t percent) = 0;
    // The frame pixel under a screen point, counted from the frame's
    // top-left corner (outside the frame when the point is outside the
    // window); 1, or 0 when it cannot be told.
    virtual int FramePoint(Point screen, Point& out) const = 0;

    // Mouse input passes through to the windows below while on.
    virtual void SetClickThrough(bool on) = 0;
    virtual bool IsClickThrough() const = 0;

    // Replaces the window's pixels by `frame` (premultiplied, drawn from the
    // window's top-left corner at the frame scale) seen through one constant `alpha` for the
    // whole window (255 opaque, 0 invisible). Pixels of alpha 0 are holes:
    // the desktop shows through and clicks pass to what is below.
    // Returns 1, or 0 when the frame could not be shown.
    virtual int PushFrame(const Surface& frame, uint8_t alpha) = 0;
    // The same when `frame` differs from the one pushed last, with the same
    // alpha, only inside `area` (client pixels, within the frame): a window
    // that can update part of itself sends only that part.
    virtual int PushFrameArea(const Surface& frame, uint8_t alpha, Rect area) = 0;

    // Mouse events keep coming to this window during a drag even when the
    // cursor leaves it.
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;

    // Asks the window to close as the window manager would: OnCloseRequest
    // arrives from the event loop once the current call has returned.
    virtual void PostCloseRequest() = 0;
};

}  // namespace ostrel
