#pragma once

#include "base/geometry.h"

namespace ostrel {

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
};

}  // namespace ostrel
