#pragma once
#include "skin/element_header.h"

namespace ostrel {

// One accepted [Picture] section. The fields of its own kind follow the header
// and come with the picture loader.
struct PictureElement : ElementHeader {
    PictureElement() { kind = ElementKind::Picture; }
};

}  // namespace ostrel
