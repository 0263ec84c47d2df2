#pragma once
#include <set>

#include "platform/timers.h"

struct HWND__;

namespace ostrel {

// The event loop on the thread's message queue: the timers are SetTimer
// timers and the commands posted WM_COMMANDs, both on a message-only window
// of their own, so the modal loops of menus, dialogs and message boxes keep
// delivering them.
class Win32Timers final : public Timers {
public:
    Win32Timers();
    ~Win32Timers() override;
    Win32Timers(const Win32Timers&) = delete;
    Win32Timers& operator=(const Win32Timers&) = delete;

    // False when the window could not be made; nothing is delivered then.
    bool isReady() const { return window_ != nullptr; }

    void SetEvents(TimerEvents* events) override { events_ = events; }
    int StartTimer(int timerId, int intervalMs) override;
    void StopTimer(int timerId) override;
    void PostCommand(int commandId) override;
    int Run() override;
    void Quit(int exitCode) override;

    // Delivers one message of the window; for its window procedure.
    void Deliver(unsigned message, unsigned long long wParam);

private:
    HWND__* window_ = nullptr;
    TimerEvents* events_ = nullptr;
    std::set<int> running_;
};

}  // namespace ostrel
