#pragma once

namespace ostrel {

struct Point {
    int x = 0;
    int y = 0;
};

// Drawing coordinates in pixels, which may fall between whole pixels.
struct PointF {
    float x = 0;
    float y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

// Edges are exclusive on the right and bottom, as window rectangles are.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

}  // namespace ostrel
