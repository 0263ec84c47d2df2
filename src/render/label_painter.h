#pragma once
#include "base/surface.h"
#include "metrics/metric_store.h"
#include "platform/canvas.h"
#include "skin/label_element.h"

namespace ostrel {

struct SkinConfig;

// Draws the label's current text into the frame: font labels through the
// frame's canvas, bitmap-font labels by copying strip cells, keyed when the
// label has a TransColor. A label without a value draws nothing.
void DrawLabel(const LabelElement& label, const MetricStore& store, const SkinConfig& config,
               Surface& frame, Canvas& canvas);

}  // namespace ostrel
