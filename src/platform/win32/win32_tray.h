#pragma once
#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/tray.h"
#include "platform/win32/win32_message_window.h"

namespace ostrel {

// The icon is identifier 1 of a hidden window of its own, which gets the
// icon's mouse messages as message 32868.
inline constexpr UINT kTrayIconId = 1;
inline constexpr UINT kTrayCallbackMessage = 32868;

// The longest the notification area shows of a tip, in UTF-16 units, without
// its terminating null.
inline constexpr std::size_t kTrayTipMaxUnits = 127;

// The tip as the shell takes it: cut to kTrayTipMaxUnits without leaving half
// of a surrogate pair at the end.
std::wstring TrayTipText(std::string_view utf8);

// The notification-area icon through Shell_NotifyIconW. Its window is a hidden
// top-level one, not message-only, because only those get the shell's
// "TaskbarCreated" broadcast when the notification area (re)starts.
class Win32Tray final : public Tray, private MessageReceiver {
public:
    using RestartHandler = std::function<void()>;

    // Makes the window; nothing else is needed. The icon is removed when the
    // object goes.
    Win32Tray();
    ~Win32Tray() override;
    Win32Tray(const Win32Tray&) = delete;
    Win32Tray& operator=(const Win32Tray&) = delete;

    // False when the window could not be made; every call fails then.
    bool isReady() const { return window_ != nullptr; }
    HWND window() const { return window_; }

    // Adding while the icon is added replaces its image and tip. With no
    // notification area running (no shell yet), or one that timed out, the
    // icon counts as added and is put there when one starts or answers.
    int Add(const Surface& icon, const std::string& tip) override;
    int Modify(const Surface& icon, const std::string& tip) override;
    int Remove() override;
    void SetHandler(Handler handler) override { handler_ = std::move(handler); }

    // Called after the icon has been put into a notification area that
    // started or restarted; the program connects its own answer here
    // (MainWindowEvents::OnNotificationAreaRestarted).
    void SetRestartHandler(RestartHandler handler) { restartHandler_ = std::move(handler); }

private:
    LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    bool Notify(DWORD operation, HICON icon) const;
    // Keeps `icon` as the one shown, destroying the one before.
    void Keep(HICON icon);
    int Show();
    void StartRetries();
    void StopRetries();
    void OnRetry();
    void OnMouseMessage(UINT mouseMessage);
    void OnNotificationAreaStarted();

    HWND window_ = nullptr;
    UINT taskbarCreated_ = 0;
    HICON icon_ = nullptr;
    std::wstring tip_;
    bool added_ = false;  // as the program sees it
    bool shown_ = false;  // in the running notification area
    int retriesLeft_ = 0;  // while the icon waits for a shell that answers
    Handler handler_;
    RestartHandler restartHandler_;
};

}  // namespace ostrel
