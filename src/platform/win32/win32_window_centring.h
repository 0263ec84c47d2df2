#pragma once
#include "base/geometry.h"

struct HWND__;

namespace ostrel {

// Where the centring of a window stands: over the owner while the owner is
// shown and not minimised, else over the monitor under the pointer (where the
// user looks when the program has no window up), kept inside that monitor's
// work area.
struct CentringFrame {
    Rect reference;
    Rect workArea;
};
bool CentringFrameFor(HWND__* owner, CentringFrame* frame);

// The top left corner that centres `window` as its current size is; false when
// a rectangle cannot be read.
bool CentredPositionOver(HWND__* window, HWND__* owner, Point* at);
// Moves `window` there without resizing it or changing its z-order.
bool CentreOverOwner(HWND__* window, HWND__* owner);

}  // namespace ostrel
