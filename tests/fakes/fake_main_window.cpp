/*
 * Stands in for a window by logging each changing call and then updating plain fields. Calls are
 * logged before their failure switches are read, so refused ones count as well. The rectangle on
 * screen follows from frameSize and frameScale, and FramePoint reverses that scaling for pointer
 * positions.
 */
#include "fakes/fake_main_window.h"

#include <algorithm>

namespace ostrel::test {

void FakeMainWindow::Show() {
    calls.push_back(WindowCall::Show);
    visible = true;
    active = true;
}

void FakeMainWindow::ShowWithoutActivation() {
    calls.push_back(WindowCall::ShowWithoutActivation);
    // The focus flag stays as it was.
    visible = true;
}

void FakeMainWindow::Restore() {
    calls.push_back(WindowCall::Restore);
    visible = true;
    active = true;
}

void FakeMainWindow::Hide() {
    calls.push_back(WindowCall::Hide);
    visible = false;
    active = false;
}

void FakeMainWindow::SetEnabled(bool on) {
    calls.push_back(WindowCall::SetEnabled);
    enabled = on;
}

void FakeMainWindow::SetLayer(WindowLayer value) {
    calls.push_back(WindowCall::SetLayer);
    layer = value;
}

void FakeMainWindow::Foreground() {
    calls.push_back(WindowCall::Foreground);
    // A hidden window can't take the focus, and loses it if the flag was still set.
    active = visible;
}

int FakeMainWindow::Move(Point topLeft) {
    calls.push_back(WindowCall::Move);
    if (!moveSucceeds) return 0;
    // Size is read before rect is overwritten, so a move keeps it.
    const int w = rect.width();
    const int h = rect.height();
    rect = {topLeft.x, topLeft.y, topLeft.x + w, topLeft.y + h};
    return 1;
}

namespace {

// A scale of 0 means unscaled, like 100. Division drops fractions: 33 at 150 percent gives 49.
int Scaled(int frame, int32_t percent) { return percent == 0 ? frame : frame * percent / 100; }

}  // namespace

int FakeMainWindow::Resize(Size size) {
    calls.push_back(WindowCall::Resize);
    if (!moveSucceeds || size.width <= 0 || size.height <= 0) return 0;
    // Kept unscaled, so SetFrameScale starts from the true frame size and repeated changes of
    // scale add up no rounding errors.
    frameSize = size;
    rect.right = rect.left + Scaled(size.width, frameScale);
    rect.bottom = rect.top + Scaled(size.height, frameScale);
    return 1;
}

void FakeMainWindow::SetFrameScale(int32_t percent) {
    calls.push_back(WindowCall::SetFrameScale);
    frameScale = percent;
    rect.right = rect.left + Scaled(frameSize.width, percent);
    rect.bottom = rect.top + Scaled(frameSize.height, percent);
}

int FakeMainWindow::FramePoint(Point screen, Point& out) const {
    if (!rectReadable) return 0;
    const int scale = frameScale == 0 ? 100 : frameScale;
    // Rounded down, as a pixel holds every point from its corner on.
    const auto down = [scale](int v) {
        // Plain division rounds toward zero, which would put points just left of or above the
        // window into pixel 0. At scale 150, 4 gives 400 / 150 = 2, and -1 gives -(249 / 150) =
        // -1.
        return v >= 0 ? v * 100 / scale : -((-v * 100 + scale - 1) / scale);
    };
    out = {down(screen.x - rect.left), down(screen.y - rect.top)};
    return 1;
}

int FakeMainWindow::ScreenRect(Rect& out) const {
    if (!rectReadable) return 0;
    out = rect;
    return 1;
}

void FakeMainWindow::SetClickThrough(bool on) {
    calls.push_back(WindowCall::SetClickThrough);
    clickThrough = on;
}

int FakeMainWindow::PushFrame(const Surface& frame, uint8_t alpha) {
    calls.push_back(WindowCall::PushFrame);
    if (!pushSucceeds) return 0;
    lastFrame = frame;
    lastAlpha = alpha;
    return 1;
}

int FakeMainWindow::PushFrameArea(const Surface& frame, uint8_t alpha, Rect area) {
    calls.push_back(WindowCall::PushFrameArea);
    if (!pushSucceeds) return 0;
    // The whole frame is kept, not just the area, which is recorded apart.
    lastFrame = frame;
    lastAlpha = alpha;
    lastArea = area;
    return 1;
}

void FakeMainWindow::CaptureMouse() {
    calls.push_back(WindowCall::CaptureMouse);
    mouseCaptured = true;
}

void FakeMainWindow::ReleaseMouse() {
    calls.push_back(WindowCall::ReleaseMouse);
    mouseCaptured = false;
}

int FakeMainWindow::count(WindowCall call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace ostrel::test
