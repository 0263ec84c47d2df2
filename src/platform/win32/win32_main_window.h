#pragma once
#include <cstdint>

#include "base/surface.h"
#include "platform/main_window.h"
#include "platform/win32/layered_frame_pusher.h"

struct HWND__;

namespace ostrel {

// The main window on Windows: a layered tool popup (no taskbar button) whose
// pixels come only from UpdateLayeredWindow, z-order by SetWindowPos and
// click-through by WS_EX_TRANSPARENT. Frames are scaled by device pixels,
// which the process sees as they are (per-monitor DPI awareness).
class Win32MainWindow final : public MainWindow {
public:
    Win32MainWindow();
    ~Win32MainWindow() override;
    Win32MainWindow(const Win32MainWindow&) = delete;
    Win32MainWindow& operator=(const Win32MainWindow&) = delete;

    // False when the window could not be made.
    bool isReady() const { return window_ != nullptr; }
    // For the owners of dialogs, menus and the tray icon.
    HWND__* Handle() const { return window_; }

    void SetEvents(MainWindowEvents* events) override { events_ = events; }
    void Show() override;
    void ShowWithoutActivation() override;
    void Restore() override;
    void Hide() override;
    bool IsVisible() const override;
    void SetEnabled(bool enabled) override;
    bool IsEnabled() const override;
    void SetLayer(WindowLayer layer) override;
    void Raise() override;
    void Foreground() override;
    int Move(Point topLeft) override;
    int Resize(Size frame) override;
    int ScreenRect(Rect& out) const override;
    void SetFrameScale(int32_t percent) override;
    int FramePoint(Point screen, Point& out) const override;
    void SetClickThrough(bool on) override;
    bool IsClickThrough() const override;
    int PushFrame(const Surface& frame, uint8_t alpha) override;
    int PushFrameArea(const Surface& frame, uint8_t alpha, Rect area) override;
    void CaptureMouse() override;
    void ReleaseMouse() override;
    void PostCloseRequest() override;

    // For its tests: what the window was given last, and its layer.
    const LayeredFramePusher& pusher() const { return pusher_; }
    WindowLayer layer() const { return layer_; }

    // The window procedure's way in; the result of a handled message, or
    // false for the default processing.
    bool OnMessage(unsigned message, unsigned long long wParam, long long lParam,
                   long long& result);

private:
    double FrameScale() const;
    // The window's size and pixels for the current scale.
    void ApplyFrameScale();
    void KeepAtBottom(void* windowPos) const;

    HWND__* window_ = nullptr;
    MainWindowEvents* events_ = nullptr;
    LayeredFramePusher pusher_;
    Surface lastFrame_;  // pushed again when the scale changes
    uint8_t lastAlpha_ = 255;
    bool pushed_ = false;
    Size frameSize_;            // of the last Resize
    int32_t framePercent_ = 0;  // 0: the monitor's own scale
    WindowLayer layer_ = WindowLayer::Normal;
};

}  // namespace ostrel
