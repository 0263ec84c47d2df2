#pragma once
#include "platform/canvas.h"
#include "skin/scale_element.h"

namespace ostrel {

// `points` marks of `size` set evenly on a circle of `radius` about (x, y),
// the first one step clockwise from twelve o'clock and the last at twelve.
// The canvas stays anti-aliased and its transform is reset afterwards.
// Returns 1; a count below 1 draws nothing.
// Every pixel the scale's marks may cover.
Rect ScaleBounds(const ScaleElement& scale);

int DrawScale(Canvas& canvas, int x, int y, int radius, ScaleStyle style, int points, int size,
              const SolidBrush& brush);

}  // namespace ostrel
