#pragma once
#include <cstdint>
#include <string_view>

#include "metrics/metric_store.h"
#include "render/back_buffer.h"
#include "skin/skin.h"

namespace ostrel {

// Copies the background over the whole frame, alpha included, so the
// background sets the window's shape. Without an image the frame keeps its
// pixels.
void DrawBackground(BackBuffer& buffer, const SkinBackground& background);

// One element by its painter, as the full frame draws it; buttons are left
// to the buttons' own pass.
void DrawElement(BackBuffer& buffer, const ElementHeader& element, const Skin& skin,
                 const MetricStore& store, int32_t tickCounter);

// Every pixel of the frame that drawing the element may change, for an
// element that draws (ReadElementInputs); a label's from the text it shows.
// Generous rather than tight: a pixel outside is never touched.
Rect ElementBounds(const ElementHeader& element, Canvas& canvas, std::string_view labelText);

}  // namespace ostrel
