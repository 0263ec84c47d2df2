#pragma once
#include "base/surface.h"

namespace ostrel {

// Maps every pixel to the nearest of the 16 standard VGA colours, keeping its
// alpha, for displays that show only those.
void ReduceToVgaColours(Surface& image);

}  // namespace ostrel
