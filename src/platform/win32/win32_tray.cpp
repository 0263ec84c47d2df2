#include "platform/win32/win32_tray.h"

#include <shellapi.h>

#include <cwchar>

#include "platform/win32/surface_icon.h"
#include "platform/win32/wide_text.h"

namespace ostrel {
namespace {

constexpr wchar_t kClassName[] = L"OstrelMonitorTray";
// The icon's events reach the handler through the window's own queue, after
// the shell's notification has been answered.
constexpr UINT kDeferredEvent = WM_APP + 1;
// How long an icon the shell did not take is offered again: every two
// seconds for a minute.
constexpr UINT_PTR kRetryTimer = 1;
constexpr UINT kTrayRetryMs = 2000;
constexpr int kTrayRetries = 30;

bool NotificationAreaRunning() { return FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr; }

}  // namespace

std::wstring TrayTipText(std::string_view utf8) {
    std::wstring tip = WideFromUtf8(utf8);
    if (tip.size() <= kTrayTipMaxUnits) return tip;
    std::size_t length = kTrayTipMaxUnits;
    const wchar_t last = tip[length - 1];
    if (last >= 0xD800 && last <= 0xDBFF) --length;
    tip.resize(length);
    return tip;
}

Win32Tray::Win32Tray() {
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    window_ = CreateHelperWindow(kClassName, HelperWindowKind::HiddenTopLevel, this);
    // A program running with more rights than the shell would otherwise
    // never hear of its restart.
    if (window_ != nullptr && taskbarCreated_ != 0) {
        ChangeWindowMessageFilterEx(window_, taskbarCreated_, MSGFLT_ALLOW, nullptr);
    }
}

Win32Tray::~Win32Tray() {
    if (added_ && shown_) Notify(NIM_DELETE, nullptr);
    DestroyHelperWindow(window_);
    if (icon_ != nullptr) DestroyIcon(icon_);
}

bool Win32Tray::Notify(DWORD operation, HICON icon) const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = window_;
    data.uID = kTrayIconId;
    if (operation != NIM_DELETE) {
        data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        data.uCallbackMessage = kTrayCallbackMessage;
        data.hIcon = icon;
        wcsncpy(data.szTip, tip_.c_str(), kTrayTipMaxUnits);
    }
    return Shell_NotifyIconW(operation, &data) != 0;
}

void Win32Tray::Keep(HICON icon) {
    if (icon_ != nullptr && icon_ != icon) DestroyIcon(icon_);
    icon_ = icon;
}

// Puts the kept icon into the notification area: 1 when it is there, or
// when it will be put there as soon as there is a notification area that
// answers.
int Win32Tray::Show() {
    SetLastError(ERROR_SUCCESS);
    const bool added = Notify(NIM_ADD, icon_);
    const DWORD error = GetLastError();
    // A busy shell can time out on an add it still carries out; an icon that
    // can be modified is there.
    if (added || Notify(NIM_MODIFY, icon_)) {
        shown_ = true;
        StopRetries();
        return 1;
    }
    shown_ = false;
    // No shell yet (its start announces itself), or one still too busy to
    // answer, as at logon when the program starts with the session: the
    // icon is offered again for a while.
    if (!NotificationAreaRunning() || error == ERROR_TIMEOUT) {
        StartRetries();
        return 1;
    }
    return 0;
}

void Win32Tray::StartRetries() {
    if (retriesLeft_ > 0) return;
    retriesLeft_ = kTrayRetries;
    if (SetTimer(window_, kRetryTimer, kTrayRetryMs, nullptr) == 0) retriesLeft_ = 0;
}

void Win32Tray::StopRetries() {
    if (retriesLeft_ == 0) return;
    KillTimer(window_, kRetryTimer);
    retriesLeft_ = 0;
}

void Win32Tray::OnRetry() {
    if (!added_ || shown_) {
        StopRetries();
        return;
    }
    Show();  // taken: the retries stop; refused: they go on
    if (shown_ || retriesLeft_ == 0) return;
    if (--retriesLeft_ == 0) KillTimer(window_, kRetryTimer);
}

int Win32Tray::Add(const Surface& icon, const std::string& tip) {
    if (window_ == nullptr || icon.empty()) return 0;
    if (added_) return Modify(icon, tip);
    HICON made = IconFromSurface(icon);
    if (made == nullptr) return 0;
    const HICON before = icon_;
    const std::wstring tipBefore = tip_;
    icon_ = made;
    tip_ = TrayTipText(tip);
    if (Show() == 0) {
        icon_ = before;
        tip_ = tipBefore;
        DestroyIcon(made);
        return 0;
    }
    if (before != nullptr) DestroyIcon(before);
    added_ = true;
    return 1;
}

int Win32Tray::Modify(const Surface& icon, const std::string& tip) {
    if (window_ == nullptr || !added_ || icon.empty()) return 0;
    HICON made = IconFromSurface(icon);
    if (made == nullptr) return 0;
    tip_ = TrayTipText(tip);
    const bool modified = shown_ && Notify(NIM_MODIFY, made);
    // The shell keeps its own copy: the old icon may go once the new one is in.
    Keep(made);
    // An icon the shell lost (or never had) is put in again.
    return modified ? 1 : Show();
}

int Win32Tray::Remove() {
    if (!added_) return 0;
    const bool removed = !shown_ || Notify(NIM_DELETE, nullptr);
    StopRetries();
    added_ = false;
    shown_ = false;
    return removed ? 1 : 0;
}

void Win32Tray::OnMouseMessage(UINT mouseMessage) {
    TrayEvent event;
    switch (mouseMessage) {
        case WM_LBUTTONDOWN:
            event = TrayEvent::LeftPress;
            break;
        case WM_LBUTTONDBLCLK:
            event = TrayEvent::DoubleClick;
            break;
        case WM_RBUTTONUP:
            event = TrayEvent::RightRelease;
            break;
        default:
            return;
    }
    PostMessageW(window_, kDeferredEvent, static_cast<WPARAM>(event), 0);
}

void Win32Tray::OnNotificationAreaStarted() {
    if (!added_) return;
    Show();
    if (restartHandler_) restartHandler_();
}

LRESULT Win32Tray::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kTrayCallbackMessage) {
        if (wParam == kTrayIconId) OnMouseMessage(static_cast<UINT>(lParam));
        return 0;
    }
    if (message == kDeferredEvent) {
        if (added_ && handler_) handler_(static_cast<TrayEvent>(wParam));
        return 0;
    }
    if (message != 0 && message == taskbarCreated_) {
        OnNotificationAreaStarted();
        return 0;
    }
    if (message == WM_TIMER && wParam == kRetryTimer) {
        OnRetry();
        return 0;
    }
    // Only the object closes its window.
    if (message == WM_CLOSE) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace ostrel
