#pragma once
#include "base/geometry.h"

namespace ostrel {

// Top left corner that centres a window of `size` over `reference` (the owner
// window, or the desktop while the owner is hidden or minimised), then pushed back
// inside the work area. Where the window is larger than the work area its left and
// top edges stay visible.
Point CentredPosition(const Rect& reference, Size size, const Rect& workArea);

}  // namespace ostrel
