#pragma once
#include <memory>

#include "platform/input.h"
#include "platform/win32/input_change_watch.h"

namespace ostrel {

// The desktop's pointer and keys as the system has them now, whichever
// window has the focus.
//
// Change reports: while a report is asked for, raw input from every mouse and
// keyboard wakes the program at the next change; while the program polls,
// a poll compares what it reads with the last one instead, so that a moving
// mouse does not wake it at every step. Mouse and key messages of the
// program's own windows count too (a cursor set by SetCursorPos, as remote
// desktops do, makes no raw input).
class Win32Input final : public Input, private InputWatchEvents {
public:
    Win32Input();
    ~Win32Input() override;
    Win32Input(const Win32Input&) = delete;
    Win32Input& operator=(const Win32Input&) = delete;

    int CursorPosition(Point& out) const override;
    bool IsShiftDown() const override;
    bool IsCtrlDown() const override;
    bool IsLeftButtonDown() const override;
    // Any popup menu of this thread: the program's menus are all tracked on
    // its one UI thread.
    bool IsPopupMenuOpen() const override;

    // Reports need the events set on the UI thread; one input per process
    // can give them.
    int ReportsChanges() const override { return watch_ != nullptr ? 1 : 0; }
    void SetChangeEvents(InputEvents* events) override;
    bool TakeChanges() override;
    void ReportNextChange() override;

private:
    // Everything a poll reads.
    struct Reading {
        int cursorRead = 0;
        int cursorX = 0;
        int cursorY = 0;
        bool shift = false;
        bool ctrl = false;
        bool leftButton = false;
        bool popupMenu = false;
        bool operator==(const Reading&) const = default;
    };
    Reading Read() const;
    bool ChangedSinceTaken() const { return inputCame_ || Read() != taken_; }

    void OnRawInput() override;
    void OnWindowInput() override;
    void OnReportDue() override;
    // A change came: the report asked for goes out.
    void Changed();
    void QueueReport();

    InputEvents* events_ = nullptr;
    std::unique_ptr<InputChangeWatch> watch_;
    Reading taken_;  // at the last TakeChanges
    // Raw input or a window's input message since the last TakeChanges.
    bool inputCame_ = false;
    bool reportAsked_ = false;
    bool reportQueued_ = false;
};

}  // namespace ostrel
