/*
 * Updates a line graph by moving the pixels it already has along its axis and drawing again just
 * the two ends that differ. The memo links one drawing to the next: RememberLineValues keeps the
 * drawn values, and EntriesMovedOn compares them with the current ones to find how far the line
 * advanced. CanScrollLineGraph, BackgroundRunsAlong and ScrollFits are conditions ScrollLineGraph
 * relies on but does not test itself. It moves the pixels first and repairs the ends afterwards,
 * because the repair paints over what the move left there.
 */
#include "render/graph_scroll.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>

#include "render/rect_ops.h"

namespace ostrel {
namespace {

// Any style but VerticalLine counts as horizontal, which is right only for graphs
// CanScrollLineGraph has admitted.
bool Vertical(const GraphElement& graph) { return graph.style == GraphStyle::VerticalLine; }

int AlongFrom(const Rect& r, bool vertical) { return vertical ? r.left : r.top; }
int AlongTo(const Rect& r, bool vertical) { return vertical ? r.right : r.bottom; }

// The part of `bounds` between two places along the axis.
Rect Strip(const Rect& bounds, bool vertical, int64_t from, int64_t to) {
    // Clamped while still 64-bit, so a place far outside `bounds` cannot overflow the narrowing to
    // int.
    const int a = static_cast<int>(std::clamp<int64_t>(from, AlongFrom(bounds, vertical),
                                                       AlongTo(bounds, vertical)));
    // The lower limit is `a`, so the strip is never inverted, only empty. With bounds from 10 to
    // 110, places 105 and 130 give 105 to 110.
    const int b = static_cast<int>(std::clamp<int64_t>(to, a, AlongTo(bounds, vertical)));
    return vertical ? Rect{a, bounds.top, b, bounds.bottom} : Rect{bounds.left, a, bounds.right, b};
}

// Moves the pixels inside `bounds` by `shift` along the axis; what would come
// from outside `bounds` is left as it was (the ends are drawn again).
void MovePixels(Surface& frame, const Rect& bounds, bool vertical, int shift) {
    const int width = bounds.width();
    if (vertical) {
        // Needs |shift| to be no more than the width, or the unsigned size wraps; ScrollFits
        // ensures it. Width 100 and shift 3 move 97 pixels per row and leave the first 3 as they
        // were.
        const std::size_t moved = sizeof(uint32_t) * static_cast<std::size_t>(width - std::abs(shift));
        for (int y = bounds.top; y < bounds.bottom; ++y) {
            uint32_t* row = frame.row(y) + bounds.left;
            if (shift > 0) {
                // Source and destination overlap within the row, hence memmove and not memcpy.
                std::memmove(row + shift, row, moved);
            } else {
                std::memmove(row, row - shift, moved);
            }
        }
        return;
    }
    const std::size_t bytes = sizeof(uint32_t) * static_cast<std::size_t>(width);
    if (shift > 0) {
        // Bottom row first: each row is read from `shift` rows above, before the loop gets there
        // and overwrites it.
        for (int y = bounds.bottom - 1; y >= bounds.top + shift; --y) {
            std::memcpy(frame.row(y) + bounds.left, frame.row(y - shift) + bounds.left, bytes);
        }
    } else {
        // Top row first, as the source now lies below. With rows 10 to 19 and shift -2, rows 10 to
        // 17 are filled from 12 to 19.
        for (int y = bounds.top; y < bounds.bottom + shift; ++y) {
            std::memcpy(frame.row(y) + bounds.left, frame.row(y - shift) + bounds.left, bytes);
        }
    }
}

// Draws the line again inside `strip` from the background, from the points
// near it only: the canvas makes the same pixels there as from all of them.
void DrawStrip(Surface& frame, Canvas& canvas, const Surface& background,
               const GraphElement& graph, const Rect& strip, std::span<const Point> points) {
    if (IsEmptyRect(strip)) return;
    // The strip must be bare background before drawing: anti-aliased edges blend with what is
    // below, so a line over its own old pixels would come out heavier.
    CopySurface(frame, Point{strip.left, strip.top}, background, strip);
    const bool vertical = Vertical(graph);
    const int near = 2 * PenReach(graph.pen);
    const int from = AlongFrom(strip, vertical) - near;
    const int to = AlongTo(strip, vertical) + near;
    // Starting values that no near point can leave behind: `first` past the end and `last` at 0.
    std::size_t first = points.size();
    std::size_t last = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const int along = vertical ? points[k].x : points[k].y;
        if (along < from || along > to) continue;
        first = std::min(first, k);
        last = k;
    }
    if (first > last) return;
    // One point more on either side keeps the joins at the strip's edges.
    first = first > 0 ? first - 1 : 0;
    // Near points 4 to 6 of 20 become 3 to 7, so five points are passed on.
    last = std::min(last + 1, points.size() - 1);
    canvas.SetSmoothingMode(SmoothingMode::AntiAlias);
    // The added points lie outside the strip, and the clip keeps their segments off pixels that
    // are already right. It is reset afterwards so that later drawing on this canvas is not cut.
    canvas.SetClip(strip);
    canvas.DrawLines(graph.pen, points.subspan(first, last - first + 1));
    canvas.ResetClip();
}

}  // namespace

bool CanScrollLineGraph(const GraphElement& graph, const Canvas& canvas) {
    const bool line = graph.style == GraphStyle::VerticalLine ||
                      graph.style == GraphStyle::HorizontalLine;
    // A count of 0 draws one entry and a negative one stays negative, so both fail here.
    return line && DrawnEntries(graph.graphCount) >= 2 && canvas.ShiftsExactly(graph.pen);
}

int EntriesMovedOn(const GraphElement& graph, const LineGraphMemo& memo, const GraphValues& now) {
    const int c = DrawnEntries(graph.graphCount);
    // A memo of another length, such as an empty one or one from a different count, cannot be
    // compared entry by entry.
    if (c < 2 || static_cast<int>(memo.values.size()) != c) return 0;
    // At most c - 1, so that at least one old entry is compared; an empty range would match
    // anything.
    const int most = std::min(kMaxScrolledEntries, c - 1);
    for (int n = 1; n <= most; ++n) {
        // The new entries draw points, so the line runs on into the old ones.
        if (!LineEntryDrawn(now[static_cast<std::size_t>(n - 1)], graph.reverse)) return 0;
        // Memo {5, 7, 9} and now {6, 5, 7} match at n = 1, as 5, 7 equals 5, 7. The smallest match
        // wins: when all values are the same the answer is 1.
        if (std::equal(memo.values.begin(), memo.values.end() - n, now.begin() + n)) return n;
    }
    return 0;
}

bool BackgroundRunsAlong(LineGraphMemo& memo, const Surface& background, const Rect& bounds,
                         const GraphElement& graph) {
    // The answer is tied to the surface's address and the bounds, not to its pixels. After a
    // change to the pixels of the same surface, `runsAlong` must go below 0 to have them looked at
    // again.
    if (memo.background == &background && memo.runsAlong >= 0 && memo.bounds == bounds) {
        return memo.runsAlong == 1;
    }
    memo.background = &background;
    memo.bounds = bounds;
    // Bounds reaching past the right or bottom edge answer no before any row is read.
    bool runs = !IsEmptyRect(bounds) && bounds.right <= background.width &&
                bounds.bottom <= background.height;
    if (runs && Vertical(graph)) {
        // Moving along x needs each row to be of one colour; the rows may differ from one another.
        for (int y = bounds.top; y < bounds.bottom && runs; ++y) {
            const uint32_t* row = background.row(y);
            runs = std::all_of(row + bounds.left, row + bounds.right,
                               [first = row[bounds.left]](uint32_t p) { return p == first; });
        }
    } else if (runs) {
        // Moving along y needs each row to equal the top one; colours may vary within a row.
        const std::size_t bytes = sizeof(uint32_t) * static_cast<std::size_t>(bounds.width());
        const uint32_t* top = background.row(bounds.top) + bounds.left;
        for (int y = bounds.top + 1; y < bounds.bottom && runs; ++y) {
            runs = std::memcmp(background.row(y) + bounds.left, top, bytes) == 0;
        }
    }
    memo.runsAlong = runs ? 1 : 0;
    return runs;
}

bool ScrollFits(const GraphElement& graph, const Rect& bounds, int entries) {
    const bool vertical = Vertical(graph);
    const LineAxis axis =
        LineGraphAxis(graph.style, graph.graphCount, graph.offset, graph.scroll, graph.x, graph.y);
    const int64_t extent = AlongTo(bounds, vertical) - AlongFrom(bounds, vertical);
    // Room for both redrawn ends. Step 2, 3 entries and a reach of 4 give 6 + 16 + 2 = 24, so the
    // extent must exceed 48. This also keeps the shift well below the extent, as MovePixels
    // requires.
    const int64_t ends = std::abs(axis.step) * entries + 4 * static_cast<int64_t>(PenReach(graph.pen)) + 2;
    return 2 * ends < extent;
}

void ScrollLineGraph(Surface& frame, Canvas& canvas, const Surface& background,
                     const GraphElement& graph, const Rect& bounds, const GraphValues& values,
                     int entries) {
    const bool vertical = Vertical(graph);
    const int c = DrawnEntries(graph.graphCount);
    const LineAxis axis =
        LineGraphAxis(graph.style, graph.graphCount, graph.offset, graph.scroll, graph.x, graph.y);
    // Signed like the step: entry k moves to the place of entry k + entries. Step -2 and 3 entries
    // shift by -6, towards the left or top.
    const int64_t shift = axis.step * entries;
    LinePoints points;
    const int n = LineGraphPoints(graph.y, graph.x, graph.style, graph.direction, values,
                                  graph.graphCount, graph.range, graph.offset, graph.scroll,
                                  graph.reverse, points);
    const std::span<const Point> line(points.data(), static_cast<std::size_t>(n));
    const int reach = PenReach(graph.pen);
    MovePixels(frame, bounds, vertical, static_cast<int>(shift));
    // The new entries, and the old newest one with the end it had.
    const int64_t newest = axis.start;
    // Where the old newest entry landed. With start 100, shift -6 and reach 4 it is 94, and the
    // strip runs from 90 up to but not including 105.
    const int64_t joined = axis.start + shift;
    DrawStrip(frame, canvas, background, graph,
              Strip(bounds, vertical, std::min(newest, joined) - reach,
                    std::max(newest, joined) + reach + 1),
              line);
    // The oldest entry, and past it what moved there from the ones before.
    const int64_t oldest = axis.start + axis.step * (c - 1);
    const Rect far = axis.step > 0
                         ? Strip(bounds, vertical, oldest - reach, AlongTo(bounds, vertical))
                         : Strip(bounds, vertical, AlongFrom(bounds, vertical), oldest + reach + 1);
    // Must follow the move, which brings pixels of entries no longer drawn into this end; with a
    // positive step it runs to the far edge of `bounds`, with a negative one from the near edge.
    DrawStrip(frame, canvas, background, graph, far, line);
}

// Stores the drawn entries only, since EntriesMovedOn takes the memo's length as the count it was
// drawn with. A negative count leaves the memo empty.
void RememberLineValues(LineGraphMemo& memo, const GraphElement& graph, const GraphValues& values) {
    const int c = std::max(DrawnEntries(graph.graphCount), 0);
    memo.values.assign(values.begin(), values.begin() + c);
}

}  // namespace ostrel
