#include "platform/win32/win32_main_window.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/win32/frame_scaling.h"
#include "platform/win32/main_window_messages.h"

namespace ostrel {
namespace {

constexpr wchar_t kClassName[] = L"OstrelMonitorClass";
constexpr wchar_t kTitle[] = L"Ostrel Monitor";

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* owner = reinterpret_cast<Win32MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    long long result = 0;
    if (owner != nullptr && owner->OnMessage(message, wParam, lParam, result)) {
        return static_cast<LRESULT>(result);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool RegisterMainWindowClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    // No background brush: the window's pixels are only the pushed frames.
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// SetWindowPos for the z-order alone.
void Restack(HWND window, HWND after) {
    SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

Win32MainWindow::Win32MainWindow() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!RegisterMainWindowClass(instance)) return;
    // Layered from the start: UpdateLayeredWindow is the only way its pixels
    // change. A tool window without owner has no taskbar button.
    window_ =
        CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, kClassName, kTitle,
                        WS_POPUP | WS_CLIPCHILDREN, 0, 0, 1, 1, nullptr, nullptr, instance, this);
}

Win32MainWindow::~Win32MainWindow() {
    // Tearing the window down still sends messages (a deactivation); the
    // program may be gone by then.
    events_ = nullptr;
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

bool Win32MainWindow::OnMessage(unsigned message, unsigned long long wParam, long long lParam,
                                long long& result) {
    result = 0;
    switch (message) {
        case WM_WINDOWPOSCHANGING:
            KeepAtBottom(reinterpret_cast<void*>(lParam));
            return true;
        case WM_DPICHANGED:
            // On a monitor of another scale: the frame in its new size, the
            // top-left corner kept.
            if (framePercent_ == 0) ApplyFrameScale();
            return true;
        case WM_ERASEBKGND:
            result = 1;
            return true;
        default:
            break;
    }
    if (events_ != nullptr && DeliverMainWindowMessage(*events_, message, wParam, lParam, result)) {
        return true;
    }
    // Closing is the program's decision, never the default processing's.
    return message == WM_CLOSE;
}

void Win32MainWindow::KeepAtBottom(void* windowPos) const {
    // The bottom layer holds against clicks and other programs; a drag lifts
    // the window by switching to another layer while it lasts.
    auto* pos = static_cast<WINDOWPOS*>(windowPos);
    if (layer_ != WindowLayer::Bottom || (pos->flags & SWP_NOZORDER) != 0) return;
    pos->hwndInsertAfter = HWND_BOTTOM;
}

void Win32MainWindow::Show() {
    ShowWindow(window_, SW_SHOW);
    Foreground();
}

void Win32MainWindow::ShowWithoutActivation() { ShowWindow(window_, SW_SHOWNOACTIVATE); }

void Win32MainWindow::Restore() {
    if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
    Show();
}

void Win32MainWindow::Hide() { ShowWindow(window_, SW_HIDE); }

bool Win32MainWindow::IsVisible() const { return IsWindowVisible(window_) != 0; }

void Win32MainWindow::SetEnabled(bool enabled) { EnableWindow(window_, enabled ? TRUE : FALSE); }

bool Win32MainWindow::IsEnabled() const { return IsWindowEnabled(window_) != 0; }

void Win32MainWindow::SetLayer(WindowLayer layer) {
    layer_ = layer;
    switch (layer) {
        case WindowLayer::Topmost:
            Restack(window_, HWND_TOPMOST);
            break;
        case WindowLayer::Normal:
            Restack(window_, HWND_NOTOPMOST);
            break;
        case WindowLayer::Bottom:
            // Out of the topmost band first; the bottom is then kept by
            // KeepAtBottom on every move.
            Restack(window_, HWND_NOTOPMOST);
            Restack(window_, HWND_BOTTOM);
            break;
    }
}

void Win32MainWindow::Raise() { Restack(window_, HWND_TOP); }

void Win32MainWindow::Foreground() {
    // Raised by itself too: a window manager under Wine may take the
    // activation as a hint and leave the window where it is.
    Raise();
    SetForegroundWindow(window_);
    SetFocus(window_);
}

int Win32MainWindow::Move(Point topLeft) {
    // Far beyond any screen, yet far from the end of the int range, where the
    // rectangle arithmetic would overflow.
    constexpr int kFarthest = 1 << 24;
    const int x = std::clamp(topLeft.x, -kFarthest, kFarthest);
    const int y = std::clamp(topLeft.y, -kFarthest, kFarthest);
    return SetWindowPos(window_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)
               ? 1
               : 0;
}

int Win32MainWindow::Resize(Size frame) {
    if (frame.width <= 0 || frame.height <= 0) return 0;
    frameSize_ = frame;
    const Size size = ScaledFrameSize(frame, FrameScale());
    return SetWindowPos(window_, nullptr, 0, 0, size.width, size.height,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE)
               ? 1
               : 0;
}

int Win32MainWindow::ScreenRect(Rect& out) const {
    RECT r;
    if (!GetWindowRect(window_, &r)) return 0;
    out = {r.left, r.top, r.right, r.bottom};
    return 1;
}

double Win32MainWindow::FrameScale() const {
    return FrameScaleFactor(framePercent_, window_ != nullptr ? GetDpiForWindow(window_) : 0);
}

void Win32MainWindow::ApplyFrameScale() {
    if (frameSize_.width > 0) Resize(frameSize_);
    if (pushed_) pusher_.Push(window_, lastFrame_, lastAlpha_, FrameScale());
}

void Win32MainWindow::SetFrameScale(int32_t percent) {
    framePercent_ = std::max(0, percent);
    ApplyFrameScale();
}

int Win32MainWindow::FramePoint(Point screen, Point& out) const {
    RECT r;
    if (!GetWindowRect(window_, &r)) return 0;
    const double scale = FrameScale();
    out = {static_cast<int>(std::floor((static_cast<double>(screen.x) - r.left) / scale)),
           static_cast<int>(std::floor((static_cast<double>(screen.y) - r.top) / scale))};
    return 1;
}

void Win32MainWindow::SetClickThrough(bool on) {
    const LONG_PTR style = GetWindowLongPtrW(window_, GWL_EXSTYLE);
    SetWindowLongPtrW(
        window_, GWL_EXSTYLE,
        on ? (style | WS_EX_TRANSPARENT) : (style & ~static_cast<LONG_PTR>(WS_EX_TRANSPARENT)));
}

bool Win32MainWindow::IsClickThrough() const {
    return (GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0;
}

int Win32MainWindow::PushFrame(const Surface& frame, uint8_t alpha) {
    if (frame.empty() || window_ == nullptr) return 0;
    const double scale = FrameScale();
    if (!pusher_.Push(window_, frame, alpha, scale)) return 0;
    lastFrame_ = frame;
    lastAlpha_ = alpha;
    pushed_ = true;
    return 1;
}

int Win32MainWindow::PushFrameArea(const Surface& frame, uint8_t alpha, Rect area) {
    const bool sameSize =
        pushed_ && frame.width == lastFrame_.width && frame.height == lastFrame_.height;
    if (!sameSize || FrameScale() != 1.0) return PushFrame(frame, alpha);
    if (!pusher_.PushArea(window_, frame, alpha, area)) return 0;
    // Kept for a later change of scale: only the part that changed.
    CopySurface(lastFrame_, Point{area.left, area.top}, frame, area);
    lastAlpha_ = alpha;
    return 1;
}

void Win32MainWindow::CaptureMouse() { SetCapture(window_); }

void Win32MainWindow::ReleaseMouse() {
    if (GetCapture() == window_) ReleaseCapture();
}

void Win32MainWindow::PostCloseRequest() { PostMessageW(window_, WM_CLOSE, 0, 0); }

}  // namespace ostrel
