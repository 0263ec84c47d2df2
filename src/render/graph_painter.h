#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

#include "metrics/metric_store.h"
#include "platform/canvas.h"
#include "render/back_buffer.h"
#include "base/surface.h"
#include "skin/graph_element.h"

namespace ostrel {

// Entry 0 is the newest value, entry k the value k history steps older; -1
// where there is no value.
using GraphValues = std::array<int32_t, HistoryLength>;

// Fills the first `graphCount` entries (none when it is below 1) from the
// graph's function, after setting every entry to -1. 0 when the graph draws
// nothing this frame: its interface or drive is missing, or its function is
// not one a graph shows.
int FillGraphValues(const GraphElement& graph, const MetricStore& store, int maxNetSpeedMode,
                    GraphValues& values);

// One bar per entry cut from the bar image, replacing the pixels below it.
// A count of 0 draws entry 0; a negative one draws nothing. 0 when there is no
// bar image.
int DrawBarGraph(Surface& frame, const Surface* barImage, int x, int y, GraphStyle style,
                 GraphDirection direction, const GraphValues& values, int count, int pitch,
                 int offset, GraphScroll scroll, int reverse);

// The number of entries a graph of this count draws: 0 draws entry 0, and
// never more than the history holds.
inline int DrawnEntries(int count) { return count == 0 ? 1 : std::min(count, HistoryLength); }

// Whether a line graph draws a point for this entry: its line ends at the
// first entry that does not.
inline bool LineEntryDrawn(int32_t value, int reverse) {
    return (reverse ? 100 - static_cast<int64_t>(value) : value) >= 0;
}

// Where a line graph's entries lie along its axis (x for the vertical
// styles, y for the horizontal ones): entry k at start + step * k.
struct LineAxis {
    int64_t start = 0;
    int64_t step = 1;
};
LineAxis LineGraphAxis(GraphStyle style, int count, int offset, GraphScroll scroll, int x, int y);

// The points of a line graph's polyline, one per entry up to the first
// without a value; returns how many.
using LinePoints = std::array<Point, HistoryLength>;
int LineGraphPoints(int y, int x, GraphStyle style, GraphDirection direction,
                    const GraphValues& values, int count, int range, int offset,
                    GraphScroll scroll, int reverse, LinePoints& points);

// An anti-aliased polyline through the entries up to the first one without a
// value; the canvas stays anti-aliased afterwards.
int DrawLineGraph(Canvas& canvas, int y, int x, GraphStyle style, GraphDirection direction,
                  const GraphValues& values, int count, const Pen& pen, int range, int offset,
                  GraphScroll scroll, int reverse);

// Every pixel the graph may change whatever its values: the bars' places, or
// the line's band with room for its pen. Empty when it draws nothing.
Rect GraphBounds(const GraphElement& graph);

void DrawGraph(BackBuffer& buffer, const GraphElement& graph, const MetricStore& store,
               int maxNetSpeedMode);

}  // namespace ostrel
