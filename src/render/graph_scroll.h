#pragma once
#include <cstdint>

#include "base/surface.h"
#include "platform/canvas.h"
#include "render/back_buffer.h"
#include "render/graph_painter.h"
#include "skin/graph_element.h"

namespace ostrel {

// At most this many new entries are taken by moving the pixels; beyond, the
// ends drawn again come near the whole line's cost.
inline constexpr int kMaxScrolledEntries = 8;

// Whether this graph can ever be moved along on this canvas: a line style of
// two entries or more, drawn with a pen the canvas moves exactly.
bool CanScrollLineGraph(const GraphElement& graph, const Canvas& canvas);

// The n from 1 to kMaxScrolledEntries for which the values now are those of
// the memo moved on by n entries (entry k now is entry k - n then, for every
// drawn k from n on), with each of the n new entries drawing a point; 0 when
// there is none.
int EntriesMovedOn(const GraphElement& graph, const LineGraphMemo& memo, const GraphValues& now);

// Whether the background is the same at every place along the graph's axis
// inside `bounds`, so that moving the pixels there along it moves only the
// graph. Looked at once per background and kept in the memo.
bool BackgroundRunsAlong(LineGraphMemo& memo, const Surface& background, const Rect& bounds,
                         const GraphElement& graph);

// Whether moving the pixels by that many entries leaves most of the line as
// it is: the two ends drawn again take less than half of `bounds`.
bool ScrollFits(const GraphElement& graph, const Rect& bounds, int entries);

// Moves the pixels inside `bounds` (the graph's, holding nothing but the
// background and this graph) by `entries` entries along the axis, then draws
// again, from the background, the two ends where the moved pixels differ from
// a drawing of the new values: the new entries with the join to the old
// newest one, and the oldest entry with whatever was moved out past it.
// Only for a move that ScrollFits.
void ScrollLineGraph(Surface& frame, Canvas& canvas, const Surface& background,
                     const GraphElement& graph, const Rect& bounds, const GraphValues& values,
                     int entries);

// Keeps the values a line graph was drawn from in its memo.
void RememberLineValues(LineGraphMemo& memo, const GraphElement& graph, const GraphValues& values);

}  // namespace ostrel
