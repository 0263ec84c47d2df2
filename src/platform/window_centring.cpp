/*
 * Works out where a window goes in two steps, centring first and limiting to the work area second.
 */
#include "platform/window_centring.h"

#include <algorithm>

namespace ostrel {

Point CentredPosition(const Rect& reference, Size size, const Rect& workArea) {
    int x = reference.left + (reference.width() - size.width) / 2;
    int y = reference.top + (reference.height() - size.height) / 2;
    x = std::min(x, workArea.right - size.width);
    y = std::min(y, workArea.bottom - size.height);
    // Left and top are limited last, so they win when both limits cannot hold.
    x = std::max(x, workArea.left);
    y = std::max(y, workArea.top);
    return Point{x, y};
}

}  // namespace ostrel
