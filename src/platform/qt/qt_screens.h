#pragma once

#include "platform/screens.h"

namespace ostrel {

// Monitors as Qt reports them; on X11 the work area is the window manager's
// _NET_WORKAREA cut to each monitor.
class QtScreens : public Screens {
public:
    int MonitorAndWorkArea(const Rect& window, Rect* monitor, Rect* workArea) const override;
};

}  // namespace ostrel
