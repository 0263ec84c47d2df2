#pragma once
#include "platform/canvas.h"
#include "base/surface.h"
#include "skin/element_header.h"
#include "metrics/function_code.h"

namespace ostrel {

enum class GraphStyle : int {
    VerticalBar = 2,
    HorizontalBar = 3,
    VerticalLine = 4,
    HorizontalLine = 5,
};

// The way one sample's value grows from its base line: 4 or 5 for the
// vertical styles, 2 or 3 for the horizontal ones.
enum class GraphDirection : int {
    LeftRight = 2,
    RightLeft = 3,
    BottomTop = 4,
    TopBottom = 5,
};

// The way the samples follow one another, newest first: 0 or 1 for the
// vertical styles, 2 or 3 for the horizontal ones.
enum class GraphScroll : int {
    LeftRight = 0,
    RightLeft = 1,
    BottomTop = 2,
    TopBottom = 3,
};

// One accepted [Graph] section.
struct GraphElement : ElementHeader {
    GraphElement() { kind = ElementKind::Graph; }

    FunctionCode function = FunctionCode::CpuUsage;
    GraphStyle style = GraphStyle::VerticalBar;
    // `Cpu` for CpuUsage, `Interface` for NetworkUp and NetworkDown, `Disk`
    // for DiskUsed% and DiskFree%, otherwise 0.
    int selector = 0;
    const Surface* barImage = nullptr;  // bar styles; belongs to the image cache
    Pen pen;                            // line styles
    int pitch = 1;                      // bar styles, 1 or more
    int range = 1;                      // line styles, 1 or more
    GraphDirection direction = GraphDirection::BottomTop;
    int graphCount = 1;  // newest samples drawn, at most the history length
    int offset = 0;      // 0 or more
    GraphScroll scroll = GraphScroll::LeftRight;
    int x = 0;
    int y = 0;
    int reverse = 0;
};

// True for the styles drawn from a bar image.
inline bool IsBarStyle(GraphStyle style) {
    return style == GraphStyle::VerticalBar || style == GraphStyle::HorizontalBar;
}
inline bool IsVerticalStyle(GraphStyle style) {
    return style == GraphStyle::VerticalBar || style == GraphStyle::VerticalLine;
}

}  // namespace ostrel
