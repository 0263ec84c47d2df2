#pragma once
#include "platform/win32/win32_message_window.h"

namespace ostrel {

// What an InputChangeWatch tells; on its thread, from the message loop.
class InputWatchEvents {
public:
    virtual ~InputWatchEvents() = default;
    // A mouse or keyboard anywhere on the desktop moved, while listening.
    virtual void OnRawInput() = 0;
    // A mouse or key message reached one of the thread's windows, whether
    // listening or not: a cursor set by SetCursorPos makes no raw input, only
    // these.
    virtual void OnWindowInput() = 0;
    // What PostReport posted is due.
    virtual void OnReportDue() = 0;
};

// The system's ways of telling input on the UI thread: raw input from every
// mouse and keyboard on a hidden window of its own (RIDEV_INPUTSINK, so it
// comes whichever program has the foreground), and thread hooks for the
// mouse and key messages of the thread's own windows. Raw input comes only
// while listening, so that a moving mouse wakes the program only when it
// waits for a change. One watch per process: the system keeps one raw input
// target per device class and process.
class InputChangeWatch final : private MessageReceiver {
public:
    explicit InputChangeWatch(InputWatchEvents& events);
    ~InputChangeWatch() override;
    InputChangeWatch(const InputChangeWatch&) = delete;
    InputChangeWatch& operator=(const InputChangeWatch&) = delete;

    // False when the window, the hooks or raw input were refused.
    bool isReady() const { return ready_; }

    // Raw input on or off; false when the system refused to start it.
    bool Listen(bool on);
    bool Listening() const { return listening_; }

    // OnReportDue comes from the message loop after this has returned;
    // false when it could not be posted.
    bool PostReport();

private:
    LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    static LRESULT CALLBACK InputHook(int code, WPARAM wParam, LPARAM lParam);

    InputWatchEvents& events_;
    HWND window_ = nullptr;
    HHOOK mouseHook_ = nullptr;
    HHOOK keyHook_ = nullptr;
    bool listening_ = false;
    bool ready_ = false;
};

}  // namespace ostrel
