#pragma once
#include "platform/input.h"

namespace ostrel {

// The desktop's pointer and keys as the system has them now, whichever
// window has the focus.
class Win32Input final : public Input {
public:
    int CursorPosition(Point& out) const override;
    bool IsShiftDown() const override;
    bool IsCtrlDown() const override;
    bool IsLeftButtonDown() const override;
    // Any popup menu of this thread: the program's menus are all tracked on
    // its one UI thread.
    bool IsPopupMenuOpen() const override;
};

}  // namespace ostrel
