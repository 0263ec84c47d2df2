/*
 * Places the main window: it records which corner the window keeps to, puts it back there after
 * the screen or window has changed, and snaps it to edges while it is dragged. AnchorFor,
 * AnchoredPosition, SnappedPosition and DistanceFromRect are pure geometry; the functions after
 * them read the window, screens and cursor, and pass the rectangles in. RecordAnchor must have
 * filled an anchor before RestoreAnchor can bring the window back to its corner.
 */
#include "render/window_placement.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/screens.h"

namespace ostrel {
namespace {

// Snapping counts edges as near from -9 to 9 pixels apart.
constexpr int kSnapDistance = 10;

bool Near(int a, int b) {
    const int difference = a - b;
    return difference > -kSnapDistance && difference < kSnapDistance;
}

// One axis of a drag: the work-area edges are tried before the monitor's, and
// the start edge of each before its end edge.
int SnapAxis(int wanted, int length, int workStart, int workEnd, int monitorStart,
             int monitorEnd) {
    if (Near(wanted, workStart)) return workStart;
    // With a work area ending at 1040 and a length of 200, a wanted start of 835 ends at 1035, so
    // the window moves to 840.
    if (Near(wanted + length, workEnd)) return workEnd - length;
    if (Near(wanted, monitorStart)) return monitorStart;
    if (Near(wanted + length, monitorEnd)) return monitorEnd - length;
    return wanted;
}

// Keeps a span inside [start, end); the start wins when the span is longer.
int KeepInside(int position, int length, int start, int end) {
    // The start is applied last so that it wins: a span of 300 in 0 to 200 gives -100, then 0.
    // std::clamp would not do, as its bounds must not be reversed.
    return std::max(std::min(position, end - length), start);
}

int DistanceOnAxis(int value, int start, int end) {
    if (value < start) return start - value;
    // A value equal to `end` counts as distance 0.
    if (value > end) return value - end;
    return 0;
}

}  // namespace

WindowAnchor AnchorFor(const Rect& window, const Rect& monitor, const Rect& workArea) {
    // The corner is chosen by the gaps to the monitor, but the insets are stored against the work
    // area. Equal gaps count as bottom and right, so a centred window anchors there.
    const bool nearTop = (window.top - monitor.top) < (monitor.bottom - window.bottom);
    const bool nearLeft = (window.left - monitor.left) < (monitor.right - window.right);
    WindowAnchor anchor;
    if (nearTop && nearLeft) {
        // In each of the four modes c - a and d - b are the insets from the anchored edges,
        // counted inward from the work area; AnchoredPosition relies on this order.
        anchor = {AnchorMode::TopLeft, workArea.left, workArea.top, window.left, window.top};
    } else if (nearTop) {
        anchor = {AnchorMode::TopRight, window.right, workArea.top, workArea.right, window.top};
    } else if (nearLeft) {
        anchor = {AnchorMode::BottomLeft, workArea.left, window.bottom, window.left,
                  workArea.bottom};
    } else {
        anchor = {AnchorMode::BottomRight, window.right, window.bottom, workArea.right,
                  workArea.bottom};
    }
    return anchor;
}

Point AnchoredPosition(const WindowAnchor& anchor, const Rect& window, const Rect& monitor,
                       const Rect& workArea) {
    const int w = window.width();
    const int h = window.height();
    // Adds the old inset to the new edge, or subtracts it and the size at the far edges. A right
    // edge recorded at 1900 in a work area ending at 1920 keeps its 20 pixels: with a new end of
    // 1280 and a width of 300 the window starts at 960. Only the pair matching the mode is
    // meaningful.
    const int fromLeft = anchor.c + workArea.left - anchor.a;
    const int fromRight = workArea.right + anchor.a - anchor.c - w;
    const int fromTop = anchor.d + workArea.top - anchor.b;
    const int fromBottom = workArea.bottom + anchor.b - anchor.d - h;
    Point p{window.left, window.top};
    switch (anchor.mode) {
        case AnchorMode::TopLeft: p = {fromLeft, fromTop}; break;
        case AnchorMode::TopRight: p = {fromRight, fromTop}; break;
        case AnchorMode::BottomLeft: p = {fromLeft, fromBottom}; break;
        case AnchorMode::BottomRight: p = {fromRight, fromBottom}; break;
        // Without an anchor the window keeps its place, but is still brought inside the monitor
        // below.
        case AnchorMode::None: break;
    }
    // The monitor, not the work area, bounds the window: one dragged over a
    // task bar may stay there.
    p.x = KeepInside(p.x, w, monitor.left, monitor.right);
    p.y = KeepInside(p.y, h, monitor.top, monitor.bottom);
    return p;
}

Point SnappedPosition(Point wanted, Size size, const Rect& monitor, const Rect& workArea) {
    // The axes snap independently, so a window can catch one edge or both at a corner.
    return {SnapAxis(wanted.x, size.width, workArea.left, workArea.right, monitor.left,
                     monitor.right),
            SnapAxis(wanted.y, size.height, workArea.top, workArea.bottom, monitor.top,
                     monitor.bottom)};
}

int DistanceFromRect(Point point, const Rect& rect) {
    // The larger of the two axis distances, not the diagonal: 30 pixels left and 40 below gives
    // 40.
    return std::max(DistanceOnAxis(point.x, rect.left, rect.right),
                    DistanceOnAxis(point.y, rect.top, rect.bottom));
}

int GetMonitorAndWorkArea(const MainWindow& window, const Screens& screens, Rect* monitor,
                          Rect* workArea) {
    Rect windowRect;
    if (!window.ScreenRect(windowRect)) return 0;
    return screens.MonitorAndWorkArea(windowRect, monitor, workArea);
}

int RecordAnchor(const MainWindow& window, const Screens& screens, WindowAnchor& anchor) {
    Rect windowRect, monitor, workArea;
    if (!window.ScreenRect(windowRect)) return 0;
    if (!screens.MonitorAndWorkArea(windowRect, &monitor, &workArea)) return 0;
    // Written only after both readings succeed, so a failure leaves the previous anchor intact.
    anchor = AnchorFor(windowRect, monitor, workArea);
    return 1;
}

int RestoreAnchor(MainWindow& window, const Screens& screens, const WindowAnchor& anchor) {
    Rect windowRect, monitor, workArea;
    if (!window.ScreenRect(windowRect)) return 0;
    if (!screens.MonitorAndWorkArea(windowRect, &monitor, &workArea)) return 0;
    // Uses the window's present size, so after a resize the anchored edges keep their insets.
    return window.Move(AnchoredPosition(anchor, windowRect, monitor, workArea));
}

int DragWithSnap(MainWindow& window, const Screens& screens, const Input& input, Point origin) {
    Rect windowRect, monitor, workArea;
    Point cursor;
    if (!window.ScreenRect(windowRect) || !input.CursorPosition(cursor)) return 0;
    if (!screens.MonitorAndWorkArea(windowRect, &monitor, &workArea)) return 0;
    // `origin` is the point of the window held by the cursor. The position comes from the cursor,
    // not from the last snapped place, so even a slow drag can pull free of an edge.
    const Point wanted{cursor.x - origin.x, cursor.y - origin.y};
    const Size size{windowRect.width(), windowRect.height()};
    return window.Move(SnappedPosition(wanted, size, monitor, workArea));
}

int CursorDistance(const MainWindow& window, const Input& input) {
    Point cursor;
    Rect windowRect;
    // Failure is -1, because 0 already means the cursor is within the window.
    if (!input.CursorPosition(cursor) || !window.ScreenRect(windowRect)) return -1;
    return DistanceFromRect(cursor, windowRect);
}

}  // namespace ostrel
