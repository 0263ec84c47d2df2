#pragma once
#include "skin/element_header.h"

namespace ostrel {

struct Skin;

// True when a is drawn before (below) b: the smaller ZOrder first, then the
// smaller kind, then the smaller index. Values are compared, never
// subtracted, so the far ends of the integer range sort too; two different
// elements never compare equal.
bool DrawsBefore(const ElementHeader& a, const ElementHeader& b);

// Fills the skin's drawOrder with every element of every kind, sorted for
// drawing; empty when the skin has no elements.
void BuildDrawOrder(Skin& skin);

}  // namespace ostrel
