#pragma once

#include "base/geometry.h"

namespace ostrel {

// Told that the pointer, a mouse button or a key may have changed.
class InputEvents {
public:
    virtual ~InputEvents() = default;
    virtual void OnInputChanged() = 0;
};

// The keyboard and pointer state right now, for the whole desktop (not only
// while the pointer is over the program's window).
class Input {
public:
    virtual ~Input() = default;

    // The cursor in screen pixels; 1, or 0 when it cannot be read.
    virtual int CursorPosition(Point& out) const = 0;
    virtual bool IsShiftDown() const = 0;
    virtual bool IsCtrlDown() const = 0;
    virtual bool IsLeftButtonDown() const = 0;
    // One of the program's popup menus is open.
    virtual bool IsPopupMenuOpen() const = 0;

    // Change reports, so that the program need not poll while nothing moves.
    // An input that cannot tell every change of the pointer, the mouse
    // buttons and the keys, wherever the pointer is and whoever holds it,
    // keeps these defaults: the program then polls it.

    // 1 when this input reports changes through the calls below, else 0.
    // Asked once `events` is set.
    virtual int ReportsChanges() const { return 0; }
    // Where the reports go; null: nowhere.
    virtual void SetChangeEvents(InputEvents* events) { (void)events; }
    // Whether anything changed since the last call (true when unknown).
    virtual bool TakeChanges() { return true; }
    // OnInputChanged comes once, from the event loop after this call has
    // returned, at the first change after the last TakeChanges (soon, when
    // one came already).
    virtual void ReportNextChange() {}
};

}  // namespace ostrel
