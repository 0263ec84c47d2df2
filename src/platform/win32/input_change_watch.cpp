#include "platform/win32/input_change_watch.h"

namespace ostrel {
namespace {

constexpr wchar_t kClassName[] = L"OstrelInputChangeWatch";
constexpr UINT kReportMessage = WM_APP + 1;

// Generic desktop controls: the mouse and the keyboard.
constexpr USHORT kUsagePageGeneric = 0x01;
constexpr USHORT kUsageMouse = 0x02;
constexpr USHORT kUsageKeyboard = 0x06;

// The hooks carry no context: the watch of the thread they belong to.
thread_local InputChangeWatch* watchOfThread = nullptr;

bool RegisterRawInput(HWND target) {
    // Removal names no window, or the system refuses it.
    const DWORD flags = target != nullptr ? RIDEV_INPUTSINK : RIDEV_REMOVE;
    const RAWINPUTDEVICE devices[] = {
        {kUsagePageGeneric, kUsageMouse, flags, target},
        {kUsagePageGeneric, kUsageKeyboard, flags, target},
    };
    return RegisterRawInputDevices(devices, 2, sizeof(RAWINPUTDEVICE)) != FALSE;
}

}  // namespace

InputChangeWatch::InputChangeWatch(InputWatchEvents& events) : events_(events) {
    if (watchOfThread != nullptr) return;
    // A hidden top-level window rather than a message-only one: RIDEV_INPUTSINK
    // needs a target, and not every Windows version gives raw input to a
    // message-only window.
    window_ = CreateHelperWindow(kClassName, HelperWindowKind::HiddenTopLevel, this);
    if (window_ == nullptr) return;
    watchOfThread = this;
    const DWORD thread = GetCurrentThreadId();
    mouseHook_ = SetWindowsHookExW(WH_MOUSE, InputHook, nullptr, thread);
    keyHook_ = SetWindowsHookExW(WH_KEYBOARD, InputHook, nullptr, thread);
    // Whether the system gives raw input at all is known only by asking.
    ready_ = mouseHook_ != nullptr && keyHook_ != nullptr && Listen(true);
    Listen(false);
}

InputChangeWatch::~InputChangeWatch() {
    Listen(false);
    if (mouseHook_ != nullptr) UnhookWindowsHookEx(mouseHook_);
    if (keyHook_ != nullptr) UnhookWindowsHookEx(keyHook_);
    if (watchOfThread == this) watchOfThread = nullptr;
    DestroyHelperWindow(window_);
}

bool InputChangeWatch::Listen(bool on) {
    if (on == listening_) return true;
    if (on) {
        listening_ = window_ != nullptr && RegisterRawInput(window_);
        return listening_;
    }
    RegisterRawInput(nullptr);
    listening_ = false;
    return true;
}

bool InputChangeWatch::PostReport() {
    return window_ != nullptr && PostMessageW(window_, kReportMessage, 0, 0) != FALSE;
}

LRESULT InputChangeWatch::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kReportMessage) {
        events_.OnReportDue();
        return 0;
    }
    // Raw input already queued when listening stopped is stale: the change it
    // tells was reported. Either way the system cleans it up in the default
    // processing.
    if (message == WM_INPUT && listening_) events_.OnRawInput();
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK InputChangeWatch::InputHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0 && watchOfThread != nullptr) watchOfThread->events_.OnWindowInput();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace ostrel
