/*
 * Finds the monitor a window overlaps most and reports its rectangles, with a fallback for windows
 * that touch none.
 */
#include "fakes/fake_screens.h"

#include <algorithm>

namespace ostrel::test {
namespace {

long long OverlapArea(const Rect& a, const Rect& b) {
    // The 64-bit type keeps the product from overflowing int. Both signs are tested first, since
    // two negative sides would multiply to a positive area.
    const long long w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const long long h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return (w > 0 && h > 0) ? w * h : 0;
}

Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace

int FakeScreens::MonitorAndWorkArea(const Rect& window, Rect* monitor, Rect* workArea) const {
    if (monitors.empty()) return 0;
    const Monitor* best = nullptr;
    long long bestArea = 0;
    for (const Monitor& m : monitors) {
        const long long area = OverlapArea(window, m.monitor);
        // Strictly greater, so the earlier monitor wins a tie and no overlap leaves best null.
        if (area > bestArea) {
            best = &m;
            bestArea = area;
        }
    }
    Monitor chosen;
    if (best != nullptr) {
        chosen = *best;
    } else {
        chosen = {monitors.front().monitor, monitors.front().workArea};
        // Off every monitor, the bounds of all of them are given, but the work area stays the
        // first one's.
        for (const Monitor& m : monitors) chosen.monitor = Union(chosen.monitor, m.monitor);
    }
    if (monitor != nullptr) *monitor = chosen.monitor;
    if (workArea != nullptr) *workArea = chosen.workArea;
    return 1;
}

}  // namespace ostrel::test
