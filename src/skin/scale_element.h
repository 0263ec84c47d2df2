#pragma once
#include "skin/element_header.h"

namespace ostrel {

// One accepted [Scale] section. The fields of its own kind follow the header
// and come with the scale loader.
struct ScaleElement : ElementHeader {
    ScaleElement() { kind = ElementKind::Scale; }
};

}  // namespace ostrel
