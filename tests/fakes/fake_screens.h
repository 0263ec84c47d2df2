#pragma once
#include <vector>

#include "platform/screens.h"

namespace ostrel::test {

// Monitors laid out by the test; the first is the primary.
class FakeScreens : public Screens {
public:
    struct Monitor {
        Rect monitor;
        Rect workArea;
    };

    FakeScreens() = default;
    // One monitor with a task bar of `taskbar` pixels along its bottom.
    FakeScreens(int width, int height, int taskbar)
        : monitors{{{0, 0, width, height}, {0, 0, width, height - taskbar}}} {}

    int MonitorAndWorkArea(const Rect& window, Rect* monitor, Rect* workArea) const override;

    std::vector<Monitor> monitors;
};

}  // namespace ostrel::test
