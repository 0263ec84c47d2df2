#pragma once
#include <cstdint>
#include <vector>

#include "metrics/metric_store.h"
#include "render/back_buffer.h"
#include "skin/skin.h"

namespace ostrel {

// What a frame changed: the rectangle around every pixel drawn again (empty
// when none was), how many elements were drawn and whether the whole frame
// was drawn from its background.
struct FrameDamage {
    Rect area{};
    int drawnElements = 0;
    bool whole = false;
};

// Merges the rectangles that overlap until none does, so that each pixel is
// drawn again once; empty ones are dropped.
void MergeOverlappingRects(std::vector<Rect>& rects);

// The background and the elements of a full frame (without its buttons),
// drawing again only what changed since the pixels were drawn. An element
// whose inputs changed damages the rectangles it covered and covers now;
// each damaged rectangle gets the background again and every element that
// reaches into it, in drawing order, with the pixels around it kept as they
// were. The pixels come out as drawing everything would make them: each
// element covers only pixels inside its bounds, text does not depend on the
// canvas's smoothing mode, and every painter sets the rest of the canvas
// state it draws with. Without the state of the pixels, for a new skin or
// redraw cycle, or when most of the frame changed, everything is drawn.
// A redraw cycle of 0 draws the background alone.
FrameDamage DrawChangedElements(BackBuffer& buffer, const Skin& skin, const MetricStore& store,
                                int32_t tickCounter, int32_t redrawCycle);

}  // namespace ostrel
