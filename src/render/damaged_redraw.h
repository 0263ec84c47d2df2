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
    int scrolled = 0;  // line graphs that moved their pixels along (among drawnElements)
};

// Fewer rectangles covering at least the same pixels, with little more:
// empty ones go, and two that overlap become the one around both where that
// is no larger than the two apart (one inside the other, say). Rectangles
// may still overlap: the damage is the pixels any of them covers.
void SimplifyDamage(std::vector<Rect>& rects);

// The background and the elements of a full frame (without its buttons),
// drawing again only what changed since the pixels were drawn. An element
// whose inputs changed damages the rectangles it covered and covers now;
// the damaged rectangles get the background again, then every element that
// reaches into one of them is drawn once, in drawing order, and the pixels
// it drew outside them are put back as they were. The pixels come out as drawing everything would make them: each
// element covers only pixels inside its bounds, text does not depend on the
// canvas's smoothing mode, and every painter sets the rest of the canvas
// state it draws with. Without the state of the pixels, for a new skin or
// redraw cycle, or when the damage covers half the frame or reaches three
// elements in four, everything is drawn. A line graph standing alone whose
// values only moved on moves its pixels along and draws its two ends again
// (render/graph_scroll.h), where the canvas makes that exact.
// A redraw cycle of 0 draws the background alone.
FrameDamage DrawChangedElements(BackBuffer& buffer, const Skin& skin, const MetricStore& store,
                                int32_t tickCounter, int32_t redrawCycle);

}  // namespace ostrel
