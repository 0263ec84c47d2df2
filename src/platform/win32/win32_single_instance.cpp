/*
 * Lets one instance per name run in a logon session and sends later starts to it. Claim creates a
 * named mutex; whoever creates it first also makes a message-only window with the same title. A
 * later start finds the mutex taken, looks for that window and posts it the activation message,
 * which the window procedure hands to Activate. The object must therefore live as long as the
 * program holds the name, and its thread must pump messages.
 */
#include "platform/win32/win32_single_instance.h"

#include <windows.h>

#include <string>

#include "platform/win32/wide_text.h"

namespace ostrel {
namespace {

constexpr wchar_t kClassName[] = L"OstrelMonitorInstance";

UINT ActivateMessage() {
    // Every process that registers this string gets the same number, so both instances agree on
    // it. It is 0 on failure, which Claim rejects because 0 is also WM_NULL.
    static const UINT message = RegisterWindowMessageW(L"OstrelMonitorActivate");
    return message;
}

LRESULT CALLBACK InstanceWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (message != 0 && message == ActivateMessage()) {
        auto* instance =
            reinterpret_cast<Win32SingleInstance*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (instance != nullptr) instance->Activate();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool RegisterInstanceClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = InstanceWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// Mutex names may not hold a backslash; the rest of the name stays.
std::wstring ObjectName(const std::string& name) {
    std::wstring wide = WideFromUtf8(name);
    for (wchar_t& c : wide) {
        if (c == L'\\') c = L'_';
    }
    return wide;
}

// Asks the first instance to come forward, and lets it take the foreground
// this start was given.
bool AskFirstToActivate(const std::wstring& title) {
    // It may still be making its window: a short wait, not a hang.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Message-only windows are found only by searching under HWND_MESSAGE. With 20 tries 50 ms
        // apart, the search gives up after about one second.
        HWND first = FindWindowExW(HWND_MESSAGE, nullptr, kClassName, title.c_str());
        if (first != nullptr) {
            DWORD process = 0;
            GetWindowThreadProcessId(first, &process);
            // This must come before the post, so that the first instance already has the right
            // when it handles the request. Posting also means this start does not wait for it.
            if (process != 0) AllowSetForegroundWindow(process);
            return PostMessageW(first, ActivateMessage(), 0, 0) != 0;
        }
        Sleep(50);
    }
    return false;
}

}  // namespace

Win32SingleInstance::~Win32SingleInstance() {
    // The window goes before the mutex, so the name is not free for a new first instance while the
    // old window can still be found.
    if (window_ != nullptr) DestroyWindow(window_);
    if (mutex_ != nullptr) CloseHandle(mutex_);
}

InstanceClaim Win32SingleInstance::Claim(const std::string& name) {
    if (name.empty() || mutex_ != nullptr || ActivateMessage() == 0) return InstanceClaim::Failed;
    const std::wstring title = ObjectName(name);
    // "Local\" is the user's logon session.
    const std::wstring mutexName = L"Local\\" + title;
    // The mutex is never owned or waited on; its existence is the claim. The system removes it
    // with its last handle, so a crashed instance does not keep the name.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName.c_str());
    if (mutex == nullptr) return InstanceClaim::Failed;
    // An existing mutex still yields a valid handle, and only the last error tells the cases
    // apart, so it is read before any other call. The handle is closed at once, or this start
    // would help keep the name alive.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return AskFirstToActivate(title) ? InstanceClaim::AlreadyRunning : InstanceClaim::Failed;
    }
    HINSTANCE module = GetModuleHandleW(nullptr);
    if (!RegisterInstanceClass(module)) {
        CloseHandle(mutex);
        return InstanceClaim::Failed;
    }
    window_ = CreateWindowExW(0, kClassName, title.c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              module, this);
    if (window_ == nullptr) {
        CloseHandle(mutex);
        return InstanceClaim::Failed;
    }
    // The member is set only on full success, so a failed Claim can be tried again while a second
    // one after success is refused.
    mutex_ = mutex;
    return InstanceClaim::First;
}

}  // namespace ostrel
