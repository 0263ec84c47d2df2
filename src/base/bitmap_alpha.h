#pragma once
#include <cstdint>

#include "base/surface.h"

namespace ostrel {

// Skin images give their alpha once, when the skin loads: from a mask image or
// from a key colour. An empty result surface means "nothing".

// A 32-bit copy of `source` with all four bytes of every pixel; empty when the
// source has no pixels.
Surface CopyToDib32(const Surface& source);

// The image with alpha from `mask` (its blue byte) when a mask is given and has
// pixels, else from `key` (a colour value, red in the low byte, or -1 for
// none), premultiplied with floor division by 255. The image's own alpha is
// discarded. A mask is read at the image's pixel index in bottom-up row order,
// as the 32-bit bitmaps this logic was made for lie in memory; image pixels
// past the end of a smaller mask are made opaque.
Surface ApplyAlphaKey(const Surface* mask, const Surface& image, int32_t key);

}  // namespace ostrel
