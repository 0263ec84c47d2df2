#pragma once
#include <cstdint>

#include "base/geometry.h"
#include "base/surface.h"

namespace ostrel {

// Device pixels per frame pixel for a frame scale of `percent` (100, 150,
// 200), or with 0 for the screen's own scale given by its `dpi` (96 is one
// device pixel per frame pixel).
double FrameScaleFactor(int32_t percent, unsigned dpi);

// The window's size for a frame of `frame` pixels at `scale`: each side
// rounded to whole device pixels, at least one.
Size ScaledFrameSize(Size frame, double scale);

// `frame` stretched over `target` (rows top first, no padding, the same
// premultiplied pixels). A whole multiple copies each frame pixel into a block
// of device pixels so the skin stays sharp; any other ratio would make some
// pixels wider than others, so it is filtered instead (bilinear, which is
// exact on premultiplied pixels).
void ScaleFramePixels(const Surface& frame, Size target, uint32_t* pixels);

}  // namespace ostrel
