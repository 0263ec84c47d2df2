#pragma once
#include <QObject>
#include <chrono>
#include <memory>

#include "platform/input.h"
#include "platform/qt/x11_pointer.h"

class QSocketNotifier;

namespace ostrel {

// Global keyboard and pointer state from the X server (Qt only knows it while
// the pointer is over one of the program's windows); on other Qt platforms,
// what Qt knows.
//
// Change reports come from the server's raw input events on the pointer
// connection (x11::PointerConnection): while a report is asked for, a
// notifier on that connection's socket wakes the program at the next one;
// otherwise the events wait on the socket and every timer event takes them
// in, so that nothing wakes the program for a pointer it does not follow.
class QtInput : public QObject, public Input {
public:
    // trust: how long a reading that no raw input event outdated may serve.
    explicit QtInput(std::chrono::milliseconds trust = x11::kPointerTrust);
    ~QtInput() override;
    int CursorPosition(Point& out) const override;
    bool IsShiftDown() const override;
    bool IsCtrlDown() const override;
    bool IsLeftButtonDown() const override;
    bool IsPopupMenuOpen() const override;

    int ReportsChanges() const override;
    void SetChangeEvents(InputEvents* events) override { changeEvents_ = events; }
    bool TakeChanges() override;
    void ReportNextChange() override;

protected:
    // After a pointer or key event the next question goes to the server
    // again; a timer event starts a new poll (x11::PointerConnection::NewPoll).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Pointer(x11::PointerState& out) const { return pointer_.Query(out) == 1; }

    // The report asked for is due: it is delivered from the event loop.
    void Report();
    void OnSocketReadable();

    mutable x11::PointerConnection pointer_;
    InputEvents* changeEvents_ = nullptr;
    bool reportAsked_ = false;
    // A pointer or key event reached one of the program's windows since the
    // last TakeChanges: a warp over the window, or a move out of it during a
    // press, makes no raw event but changes what a poll finds.
    bool windowInput_ = false;
    bool reportQueued_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace ostrel
