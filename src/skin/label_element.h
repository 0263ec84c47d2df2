#pragma once
#include "skin/element_header.h"

namespace ostrel {

// One accepted [Label] section. The fields of its own kind follow the header
// and come with the label loader.
struct LabelElement : ElementHeader {
    LabelElement() { kind = ElementKind::Label; }
};

}  // namespace ostrel
