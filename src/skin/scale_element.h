#pragma once
#include "platform/canvas.h"
#include "skin/element_header.h"

namespace ostrel {

enum class ScaleStyle : int {
    Circle = 11,
    Square = 12,
    Line = 13,
};

// One accepted [Scale] section: the ring of marks of a dial.
struct ScaleElement : ElementHeader {
    ScaleElement() { kind = ElementKind::Scale; }

    ScaleStyle style = ScaleStyle::Circle;
    int points = 12;  // 12 or 60
    int x = 0;        // the centre of the ring
    int y = 0;
    int radius = 1;  // from the centre to the marks
    int size = 1;    // of one mark
    SolidBrush brush;
};

}  // namespace ostrel
