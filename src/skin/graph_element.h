#pragma once
#include "skin/element_header.h"

namespace ostrel {

// One accepted [Graph] section. The fields of its own kind follow the header
// and come with the graph loader.
struct GraphElement : ElementHeader {
    GraphElement() { kind = ElementKind::Graph; }
};

}  // namespace ostrel
