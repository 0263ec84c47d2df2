#pragma once

namespace ostrel {

// The element kinds in the order they lie when their ZOrder is equal: scales
// lowest, buttons highest.
enum class ElementKind : int {
    Scale = 0,
    Graph = 1,
    Picture = 2,
    Label = 3,
    Clock = 4,
    Button = 5,
};

// What every element record begins with, and all that the drawing order
// reads. Element records derive from it, so the drawing order can hold
// elements of every kind in one list.
struct ElementHeader {
    ElementKind kind = ElementKind::Scale;
    int index = 0;   // position in its kind's array
    int zOrder = 0;  // key ZOrder, default 0
};

}  // namespace ostrel
