#pragma once
#include "skin/element_header.h"

namespace ostrel {

// One accepted [Clock] section. The fields of its own kind follow the header
// and come with the clock loader.
struct ClockElement : ElementHeader {
    ClockElement() { kind = ElementKind::Clock; }
};

}  // namespace ostrel
