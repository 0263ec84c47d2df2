#pragma once

#include "platform/input.h"

namespace ostrel::test {

// Keyboard and pointer state set by the test.
class FakeInput : public Input {
public:
    int CursorPosition(Point& out) const override {
        if (!cursorReadable) return 0;
        out = cursor;
        return 1;
    }
    bool IsShiftDown() const override { return shift; }
    bool IsCtrlDown() const override { return ctrl; }
    bool IsLeftButtonDown() const override { return leftButton; }
    bool IsPopupMenuOpen() const override { return popupOpen; }

    Point cursor;
    bool cursorReadable = true;
    bool shift = false;
    bool ctrl = false;
    bool leftButton = false;
    bool popupOpen = false;
};

}  // namespace ostrel::test
