#pragma once
#include "skin/element_header.h"

namespace ostrel {

// One accepted [Button] section. The fields of its own kind follow the header
// and come with the button loader.
struct ButtonElement : ElementHeader {
    ButtonElement() { kind = ElementKind::Button; }
};

}  // namespace ostrel
