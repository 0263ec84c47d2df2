#pragma once
#include <string_view>

#include "base/surface.h"
#include "metrics/metric_store.h"
#include "platform/canvas.h"
#include "skin/label_element.h"

namespace ostrel {

struct SkinConfig;

// Draws the label's current text into the frame: font labels through the
// frame's canvas, bitmap-font labels by copying strip cells, keyed when the
// label has a TransColor. A label without a value draws nothing.
// Every pixel DrawLabel may change when the label shows `text`, with a
// margin for glyphs that reach past their advance or line: half an em above
// and before the text, one after it, two ems below its top. A text too wide
// to measure gives a rectangle larger than any frame.
Rect LabelBounds(const LabelElement& label, std::string_view text, Canvas& canvas);

void DrawLabel(const LabelElement& label, const MetricStore& store, const SkinConfig& config,
               Surface& frame, Canvas& canvas);

}  // namespace ostrel
