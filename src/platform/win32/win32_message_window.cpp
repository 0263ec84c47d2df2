/*
 * Makes invisible windows whose messages go to a MessageReceiver. The receiver's address passes
 * through CreateWindowExW into the window's user data, where the window procedure looks it up for
 * each message. Destruction clears that link before the window goes.
 */
#include "platform/win32/win32_message_window.h"

namespace ostrel {
namespace {

LRESULT CALLBACK HelperWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* receiver = reinterpret_cast<MessageReceiver*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The receiver's answer is final, so it must itself call DefWindowProcW for what it does not
    // handle; a 0 for WM_NCCREATE would stop the creation.
    if (receiver != nullptr) return receiver->OnMessage(window, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

bool RegisterHelperClass(HINSTANCE instance, const wchar_t* className) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = HelperWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = className;
    // A second window of the same class finds it registered already, which counts as success.
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

HWND CreateHelperWindow(const wchar_t* className, HelperWindowKind kind, MessageReceiver* receiver) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!RegisterHelperClass(instance, className)) return nullptr;
    if (kind == HelperWindowKind::MessageOnly) {
        return CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                               receiver);
    }
    // A tool window: even if something showed it, it would get no taskbar entry.
    return CreateWindowExW(WS_EX_TOOLWINDOW, className, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                           instance, receiver);
}

// Call it on the thread that made the window, as DestroyWindow fails on any other. The receiver
// gets no WM_DESTROY this way, so its own clean-up cannot wait for one.
void DestroyHelperWindow(HWND window) {
    if (window == nullptr) return;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
}

}  // namespace ostrel
