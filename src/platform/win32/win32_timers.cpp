/*
 * Runs a thread's message loop and turns the timer and command messages of a message-only window
 * into calls on a TimerEvents. The constructor hands the object to the window, whose procedure
 * passes WM_TIMER and WM_COMMAND to Deliver. StartTimer and StopTimer keep a set of running ids,
 * which Deliver checks before it reports a tick. Run pumps the messages until Quit posts the end.
 */
#include "platform/win32/win32_timers.h"

#include <windows.h>

namespace ostrel {
namespace {

constexpr wchar_t kClassName[] = L"OstrelMonitorTimers";

LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        // Until this pointer is stored, timers below is null and messages go to the default
        // procedure.
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* timers = reinterpret_cast<Win32Timers*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (timers != nullptr && (message == WM_TIMER || message == WM_COMMAND)) {
        timers->Deliver(message, wParam);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool RegisterTimerClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = TimerWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    // The class outlives a Win32Timers object, so a second one finds it registered, which counts
    // as success.
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

Win32Timers::Win32Timers() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!RegisterTimerClass(instance)) return;
    window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                              this);
}

Win32Timers::~Win32Timers() {
    // Windows destroys a window only from the thread that created it, so the object must go on
    // that thread.
    if (window_ != nullptr) DestroyWindow(window_);
}

void Win32Timers::Deliver(unsigned message, unsigned long long wParam) {
    if (events_ == nullptr) return;
    if (message == WM_TIMER) {
        // KillTimer leaves a tick already in the queue; a stopped timer's is dropped.
        const int timerId = static_cast<int>(wParam);
        if (running_.count(timerId) != 0) events_->OnTimer(timerId);
    } else {
        events_->OnCommand(static_cast<int>(LOWORD(wParam)));
    }
}

int Win32Timers::StartTimer(int timerId, int intervalMs) {
    if (window_ == nullptr || timerId <= 0 || intervalMs <= 0) return 0;
    // Setting a running timer's id again replaces it, interval and phase.
    if (SetTimer(window_, static_cast<UINT_PTR>(timerId), static_cast<UINT>(intervalMs), nullptr) ==
        0) {
        return 0;
    }
    running_.insert(timerId);
    return 1;
}

void Win32Timers::StopTimer(int timerId) {
    if (window_ != nullptr) KillTimer(window_, static_cast<UINT_PTR>(timerId));
    running_.erase(timerId);
}

void Win32Timers::PostCommand(int commandId) {
    // Only the low 16 bits travel, as Deliver reads them with LOWORD: 70000 would arrive as 4464.
    if (window_ != nullptr) PostMessageW(window_, WM_COMMAND, static_cast<WPARAM>(commandId & 0xFFFF), 0);
}

int Win32Timers::Run() {
    MSG message;
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        // Zero means WM_QUIT, whose wParam is the code given to Quit; a negative result is an
        // error.
        if (got == 0) return static_cast<int>(message.wParam);
        if (got < 0) return 1;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The quit message goes to the calling thread's queue, so this must be called on the thread that
// is in Run.
void Win32Timers::Quit(int exitCode) { PostQuitMessage(exitCode); }

}  // namespace ostrel
