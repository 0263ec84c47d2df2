#pragma once

#include "platform/input.h"

namespace ostrel {

// Global keyboard and pointer state from the X server (Qt only knows it while
// the pointer is over one of the program's windows); on other Qt platforms,
// what Qt knows.
class QtInput : public Input {
public:
    int CursorPosition(Point& out) const override;
    bool IsShiftDown() const override;
    bool IsCtrlDown() const override;
    bool IsLeftButtonDown() const override;
    bool IsPopupMenuOpen() const override;
};

}  // namespace ostrel
