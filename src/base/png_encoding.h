#pragma once
#include <string>

#include "base/surface.h"

namespace ostrel {

// The bytes of a PNG file of `frame`: 8-bit RGBA with straight alpha, the
// premultiplied pixels divided back with rounding, stored without
// compression (the pictures are small, and the file needs no library on any
// system). An empty surface gives an empty string.
std::string EncodePng(const Surface& frame);

}  // namespace ostrel
