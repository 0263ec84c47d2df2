#pragma once
#include <cstdint>
#include <vector>

#include "platform/main_window.h"

namespace ostrel::test {

// Calls that change the window, in the order the program made them.
enum class WindowCall {
    Show,
    ShowWithoutActivation,
    Restore,
    Hide,
    SetEnabled,
    SetLayer,
    Raise,
    Foreground,
    Move,
    Resize,
    SetClickThrough,
    SetFrameScale,
    PushFrame,
    PushFrameArea,
    CaptureMouse,
    ReleaseMouse,
    PostCloseRequest,
};

// An in-memory main window: it keeps the state the program set, logs the
// calls, and lets a test refuse reads and moves.
class FakeMainWindow : public MainWindow {
public:
    void SetEvents(MainWindowEvents* events) override { events_ = events; }
    MainWindowEvents* events() const { return events_; }

    void Show() override;
    void ShowWithoutActivation() override;
    void Restore() override;
    void Hide() override;
    bool IsVisible() const override { return visible; }
    void SetEnabled(bool on) override;
    bool IsEnabled() const override { return enabled; }
    void SetLayer(WindowLayer value) override;
    void Raise() override { calls.push_back(WindowCall::Raise); }
    void Foreground() override;
    int Move(Point topLeft) override;
    int Resize(Size size) override;
    int ScreenRect(Rect& out) const override;
    // A screen of ratio 1: a frame pixel is `frameScale` / 100 screen
    // pixels wide, one with 0.
    void SetFrameScale(int32_t percent) override;
    int FramePoint(Point screen, Point& out) const override;
    void SetClickThrough(bool on) override;
    bool IsClickThrough() const override { return clickThrough; }
    int PushFrame(const Surface& frame, uint8_t alpha) override;
    int PushFrameArea(const Surface& frame, uint8_t alpha, Rect area) override;
    void CaptureMouse() override;
    void ReleaseMouse() override;
    // Only recorded: a test delivers the close request itself when it wants one.
    void PostCloseRequest() override { calls.push_back(WindowCall::PostCloseRequest); }

    int count(WindowCall call) const;

    // State as the program left it.
    Rect rect{0, 0, 160, 160};
    bool visible = false;
    bool active = false;  // has the keyboard focus
    bool enabled = true;
    WindowLayer layer = WindowLayer::Normal;
    bool clickThrough = false;
    int32_t frameScale = 0;
    Size frameSize{160, 160};  // of the last Resize
    bool mouseCaptured = false;
    Surface lastFrame;
    int lastAlpha = -1;  // no push yet
    Rect lastArea{};     // of the last PushFrameArea
    std::vector<WindowCall> calls;

    // Failures a test can switch on.
    bool rectReadable = true;
    bool moveSucceeds = true;
    bool pushSucceeds = true;

private:
    MainWindowEvents* events_ = nullptr;
};

}  // namespace ostrel::test
