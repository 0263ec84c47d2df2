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
    // A reading serves only the handler that made it: after a pointer or key
    // event the next question goes to the server again; after a timer event
    // it does unless no raw input event came since. Timer events take in the
    // raw events whether the program polls or is minimised.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A poll asks for the pointer, Shift and Ctrl one after another within
    // microseconds; one round trip to the server answers them all.
    bool Pointer(x11::PointerState& out) const;

    mutable x11::PointerConnection pointer_;
    mutable x11::PointerState recent_;
    mutable std::chrono::steady_clock::time_point readAt_{};
    mutable bool haveRecent_ = false;
};

}  // namespace ostrel
