#pragma once
#include "platform/canvas.h"
#include "skin/element_header.h"
#include "metrics/function_code.h"

namespace ostrel {

// The four line styles differ by their caps; Triangle is a filled shape.
enum class ClockStyle : int {
    CapFlat = 6,
    CapRound = 7,
    CapTriangle = 8,
    CapArrow = 9,
    Triangle = 10,
};

// One accepted [Clock] section: one hand of an analogue clock.
struct ClockElement : ElementHeader {
    ClockElement() { kind = ElementKind::Clock; }

    FunctionCode function = FunctionCode::Hour;  // Hour, Minute or Second
    ClockStyle style = ClockStyle::CapFlat;
    int x = 0;  // the point the hand turns about
    int y = 0;
    int width = 1;   // pen width of a line hand, base width of a triangle
    int length = 1;  // from the turning point to the tip
    int offset = 0;  // the tail beyond the turning point, any sign
    Pen pen;         // line styles: tail cap at the start, tip cap at the end
    SolidBrush brush;  // Triangle
};

}  // namespace ostrel
