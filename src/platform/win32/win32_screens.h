#pragma once
#include "platform/screens.h"

namespace ostrel {

// Monitors and work areas from the system's monitor list.
class Win32Screens final : public Screens {
public:
    int MonitorAndWorkArea(const Rect& window, Rect* monitor, Rect* workArea) const override;
};

}  // namespace ostrel
