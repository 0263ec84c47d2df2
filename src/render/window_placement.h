#pragma once

#include "base/geometry.h"

namespace ostrel {

class Input;
class MainWindow;
class Screens;

// The corner of its monitor the window belongs to, and how far it stood from
// the matching corner of the work area when it was last recorded.
enum class AnchorMode {
    None = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomLeft = 3,
    BottomRight = 4,
};

// The four numbers depend on the mode (window right and bottom exclusive):
//   TopLeft:     work left,    work top,      window left, window top
//   TopRight:    window right, work top,      work right,  window top
//   BottomLeft:  work left,    window bottom, window left, work bottom
//   BottomRight: window right, window bottom, work right,  work bottom
struct WindowAnchor {
    AnchorMode mode = AnchorMode::None;
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
};

// Pure placement rules, over rectangles in screen pixels.

// Nearest monitor corner; equal distances count as nearer the bottom and the right.
WindowAnchor AnchorFor(const Rect& window, const Rect& monitor, const Rect& workArea);
// Where a window of `window`'s size goes to keep `anchor`'s distances in the
// work area of now, kept on the monitor (its left and top edges win when the
// window is larger). With no anchor the window stays at its place.
Point AnchoredPosition(const WindowAnchor& anchor, const Rect& window, const Rect& monitor,
                       const Rect& workArea);
// A dragged window's position: `wanted` with its edges snapped to the work
// area's, else to the monitor's, when less than 10 pixels apart.
Point SnappedPosition(Point wanted, Size size, const Rect& monitor, const Rect& workArea);
// The larger of the horizontal and vertical distances from `point` to `rect`;
// 0 inside.
int DistanceFromRect(Point point, const Rect& rect);

// The same rules applied to the main window.

// Monitor and work area of the monitor that holds the window; either output
// may be null. 1, or 0 when no rectangle can be had.
int GetMonitorAndWorkArea(const MainWindow& window, const Screens& screens, Rect* monitor,
                          Rect* workArea);
// 1, or 0 when the rectangles cannot be read (the anchor then stays as it was).
int RecordAnchor(const MainWindow& window, const Screens& screens, WindowAnchor& anchor);
// Moves the window by `anchor`; 1 when it was moved, 0 otherwise.
int RestoreAnchor(MainWindow& window, const Screens& screens, const WindowAnchor& anchor);
// Moves the window under the cursor during a drag; `origin` is the client
// point of the press that started it. 1 when it was moved, 0 otherwise.
int DragWithSnap(MainWindow& window, const Screens& screens, const Input& input, Point origin);
// Distance of the cursor from the window, or -1 when the cursor position or
// the window rectangle cannot be read.
int CursorDistance(const MainWindow& window, const Input& input);

}  // namespace ostrel
