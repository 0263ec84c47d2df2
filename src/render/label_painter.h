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
// margin for glyphs that reach past their advance or line: half an em above,
// before and after the text, one and a half ems below its top (a line is
// about 1.2 ems tall, fallback faces sit on its baseline). A text too wide
// to measure gives a rectangle larger than any frame.
Rect LabelBounds(const LabelElement& label, std::string_view text, Canvas& canvas);

void DrawLabel(const LabelElement& label, const MetricStore& store, const SkinConfig& config,
               Surface& frame, Canvas& canvas);

}  // namespace ostrel
