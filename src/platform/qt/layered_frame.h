#pragma once
#include <cstdint>

#include <QBitmap>
#include <QImage>

#include "render/surface.h"

namespace ostrel {

// A pushed frame as a Qt image (premultiplied ARGB, a copy of the pixels).
QImage ImageFromSurface(const Surface& frame);
// Every channel of a premultiplied image scaled by `alpha` / 255, rounded:
// what a window of constant opacity `alpha` adds over what is below it.
QImage ApplyWindowAlpha(const QImage& frame, uint8_t alpha);
// The premultiplied `frame` drawn over the opaque `background` (same size,
// missing parts black): what the screen shows where no compositor blends.
QImage BlendOverBackground(const QImage& frame, const QImage& background);
// The pixels of `frame` whose alpha is not 0, as a window shape (1 bits).
QBitmap ShapeOf(const QImage& frame);

}  // namespace ostrel
