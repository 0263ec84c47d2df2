#pragma once
#include <QObject>
#include <chrono>

#include "platform/input.h"
#include "platform/qt/x11_pointer.h"

namespace ostrel {

// Global keyboard and pointer state from the X server (Qt only knows it while
// the pointer is over one of the program's windows); on other Qt platforms,
// what Qt knows.
class QtInput : public QObject, public Input {
public:
    // trust: how long a reading that no raw input event outdated may serve.
    explicit QtInput(std::chrono::milliseconds trust = x11::kPointerTrust);
    int CursorPosition(Point& out) const override;
    bool IsShiftDown() const override;
    bool IsCtrlDown() const override;
    bool IsLeftButtonDown() const override;
    bool IsPopupMenuOpen() const override;

protected:
    // After a pointer or key event the next question goes to the server
    // again; a timer event starts a new poll (x11::PointerConnection::NewPoll).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Pointer(x11::PointerState& out) const { return pointer_.Query(out) == 1; }

    mutable x11::PointerConnection pointer_;
};

}  // namespace ostrel
