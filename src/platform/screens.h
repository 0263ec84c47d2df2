#pragma once

#include "base/geometry.h"

namespace ostrel {

// Monitor geometry, in screen pixels.
class Screens {
public:
    virtual ~Screens() = default;

    // The monitor that holds most of `window` and its work area (the monitor
    // less docked bars such as task bars and panels). A window on no monitor
    // gets the whole desktop and the primary work area. Either output may be
    // null. Returns 1, or 0 when there is no screen at all.
    virtual int MonitorAndWorkArea(const Rect& window, Rect* monitor, Rect* workArea) const = 0;
};

}  // namespace ostrel
