/*
 * Turns recorded readings into whole numbers on a scale of 100, and those into slices of a bar
 * image or the points of a line. FillGraphValues gathers the entries newest first, with -1 where
 * one is missing, and DrawGraph hands them to the bar or the line painter by style. Entry k has a
 * fixed place along the axis, start + step * k, so a graph scrolls because values move through the
 * places. GraphBounds works out the same places without the values, so it must change together
 * with the drawing.
 */
#include "render/graph_painter.h"

#include <algorithm>
#include <cmath>

#include "render/metric_series.h"
#include "render/rect_ops.h"

namespace ostrel {
namespace {

// Coordinates beyond this lie far outside any frame; keeping them here keeps
// the sums of skin-given offsets and counts inside the int range.
constexpr int64_t kCoordinateLimit = int64_t{1} << 30;

int Coordinate(int64_t value) {
    return static_cast<int>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}

// Halves go up for positive values: 49.5 gives 50 and 49.4 gives 49. Truncation is toward zero, so
// -2.3 gives -1.
int Rounded(double value) {
    int32_t out = 0;
    TruncToInt(value + 0.5, out);
    return out;
}

// Widened first, so that subtracting an extreme value cannot overflow. A missing entry, -1,
// reverses to 101, which the callers cap at 100.
int64_t Reversed(int32_t value, int reverse) {
    return reverse ? 100 - static_cast<int64_t>(value) : value;
}

// Snapped to the nearest multiple of the pitch, halves upward.
int Snap(int t, int pitch) {
    // A pitch of 1 or less means no snapping, which also keeps zero out of the modulo. With pitch
    // 5, 12 becomes 14 and then 10, while 13 becomes 15.
    if (pitch <= 1) return t;
    const int64_t half = static_cast<int64_t>(t) + pitch / 2;
    return static_cast<int>(half - half % pitch);
}

// The part of the bar image that shows value v, and where it lands relative
// to the bar's corner.
struct BarCut {
    // Edges inside the image (left, top, right, bottom), not a position and a size. The piece
    // lands at the offset it was cut from, so it looks as it does in the full image.
    Rect from;
    Point at;
};

BarCut CutBar(GraphStyle style, GraphDirection direction, int v, int w, int h, int pitch) {
    if (style == GraphStyle::VerticalBar) {
        if (direction == GraphDirection::TopBottom) {
            // Filling from the top keeps the image's first rows: height 50 and value 30 give 15
            // rows.
            int len = Snap(Rounded(v * static_cast<double>(h) / 100.0), pitch);
            // A value above zero stays visible: 1 % of height 20 rounds to no rows and is raised
            // to one.
            if (v > 0 && len == 0) len = 1;
            return BarCut{Rect{0, 0, w, len}, Point{0, 0}};
        }
        // Filling from the bottom rounds the empty part instead, so the two directions may differ
        // by a row: at height 50, 3 % shows 2 rows from the top, but here top is 49 and 1 row
        // remains.
        int top = Snap(Rounded(h / 100.0 * (100 - v)), pitch);
        if (v > 0 && top == h) top = h - 1;
        return BarCut{Rect{0, top, w, h}, Point{0, top}};
    }
    if (direction == GraphDirection::RightLeft) {
        int left = Snap(Rounded(w / 100.0 * (100 - v)), pitch);
        if (v > 0 && left == w) left = w - 1;
        return BarCut{Rect{left, 0, w, h}, Point{left, 0}};
    }
    int len = Snap(Rounded(v * static_cast<double>(w) / 100.0), pitch);
    if (v > 0 && len == 0) len = 1;
    return BarCut{Rect{0, 0, len, h}, Point{0, 0}};
}

// Vertical graphs laid out right to left and horizontal ones bottom to top
// start from the far end and step back.
bool ReversedPlacement(GraphStyle style, GraphScroll scroll) {
    return IsVerticalStyle(style) ? scroll == GraphScroll::RightLeft
                                  : scroll == GraphScroll::BottomTop;
}

// The ring is read here directly, as CpuEntry reads it: this runs for every
// entry of every processor graph at every frame.
template <typename History>
void FillCpuFrom(const History& history, int32_t newest, bool whole, int count,
                 GraphValues& values) {
    for (int k = 0; k < count; ++k) {
        const double entry = static_cast<double>(history[OlderHistoryIndex(newest, k)]);
        int32_t v = -1;
        // Entries of the overall history are converted without the test; a processor's own entry
        // without a value stays -1. Both are truncated, unlike the rounded readings of the other
        // functions: 49.9 gives 49.
        if (whole || HasValue(entry)) TruncToInt(entry, v);
        values[k] = v;
    }
}

void FillCpu(const GraphElement& graph, const MetricStore& store, int count, GraphValues& values) {
    const int selector = graph.selector;
    // -1 selects the overall load and 0 upward a single processor. Any other selector writes
    // nothing, which leaves all entries missing.
    if (selector == -1) {
        FillCpuFrom(store.cpuHistory, store.cpuHistoryIndex, true, count, values);
    } else if (selector >= 0 && selector < ProcessorCounterCount) {
        const ProcessorCounter& counter = store.processorCounters[selector];
        FillCpuFrom(counter.history, counter.historyIndex, false, count, values);
    }
}

void FillUsedPercent(const GraphElement& graph, const MetricStore& store, int count,
                     GraphValues& values) {
    bool isFree = false;
    // Dereferenced untested, so a function code sent here by FillGraphValues must be one that
    // UsedPercentHistory has a history for.
    const DoubleHistory& history = *UsedPercentHistory(store, graph.function, isFree);
    for (int k = 0; k < count; ++k) {
        const double entry = history[OlderHistoryIndex(store.memoryHistoryIndex, k)];
        // The history holds used percentages; a free one is derived before rounding, so 37.4 used
        // gives 62.6 and then 63.
        if (HasValue(entry)) values[k] = Rounded(isFree ? 100.0 - entry : entry);
    }
}

int FillRate(const GraphElement& graph, const MetricStore& store, int maxNetSpeedMode, int count,
             GraphValues& values) {
    const InterfaceSlot* slot = FindInterfaceByNumber(store, graph.selector);
    if (slot == nullptr) return 0;
    const bool up = graph.function == FunctionCode::NetworkUp;
    const DoubleHistory& history = up ? slot->upHistory : slot->downHistory;
    // This rate counts as 100 %. With a maximum of 400, a rate of 30 is 7.5 and rounds to 8; a
    // rate of 500 gives 125, which is capped only when drawn. Zero, negative and NaN rates give 0,
    // not the -1 of a missing entry.
    const double max = RateMaximum(*slot, up, maxNetSpeedMode);
    for (int k = 0; k < count; ++k) {
        const double rate = history[OlderHistoryIndex(slot->historyIndex, k)];
        // Any traffic at all shows as at least 1 %.
        values[k] = rate > 0 ? std::max(Rounded(rate / (max / 100.0)), 1) : 0;
    }
    return 1;
}

int FillDrive(const GraphElement& graph, const MetricStore& store, int count,
              GraphValues& values) {
    const DriveSlot* drive = FindDriveByNumber(store, graph.selector);
    if (drive == nullptr) return 0;
    const double used = drive->usedPercent;
    // Only the present reading is used for a drive, so entry 0 alone is set and the older ones
    // stay missing.
    if (count >= 1 && HasValue(used)) {
        values[0] = Rounded(graph.function == FunctionCode::DiskFreePercent ? 100.0 - used : used);
    }
    return 1;
}

void FillExtra(const GraphElement& graph, const MetricStore& store, int count,
               GraphValues& values) {
    for (int k = 0; k < count; ++k) {
        const double p = ExtraPercentEntry(store, graph.function, graph.selector, k);
        if (HasValue(p)) values[k] = Rounded(std::clamp(p, 0.0, 100.0));
    }
}

}  // namespace

int FillGraphValues(const GraphElement& graph, const MetricStore& store, int maxNetSpeedMode,
                    GraphValues& values) {
    // The helpers write only the entries they have a reading for, so the -1 set here is what marks
    // the rest, including those beyond count.
    values.fill(-1);
    // Capped to the length of the histories; with zero or a negative count the loops do not run.
    // The result is still 1 for a known function, even when every entry is missing, and 0 tells
    // the caller to draw nothing.
    const int count = std::min(graph.graphCount, HistoryLength);
    switch (graph.function) {
        case FunctionCode::CpuUsage:
            FillCpu(graph, store, count, values);
            return 1;
        case FunctionCode::MemoryUsedPercent:
        case FunctionCode::MemoryFreePercent:
        case FunctionCode::PagefileUsedPercent:
        case FunctionCode::PagefileFreePercent:
        case FunctionCode::VirtualUsedPercent:
        case FunctionCode::VirtualFreePercent:
            FillUsedPercent(graph, store, count, values);
            return 1;
        case FunctionCode::NetworkUp:
        case FunctionCode::NetworkDown:
            return FillRate(graph, store, maxNetSpeedMode, count, values);
        case FunctionCode::DiskUsedPercent:
        case FunctionCode::DiskFreePercent:
            return FillDrive(graph, store, count, values);
        case FunctionCode::BatteryLife:
            for (int k = 0; k < count; ++k) {
                // Taken over unchanged, without a test for a missing value and without rounding.
                values[k] = store.batteryHistory[OlderHistoryIndex(store.batteryHistoryIndex, k)];
            }
            return 1;
        case FunctionCode::Temperature:
        case FunctionCode::GpuUsage:
        case FunctionCode::WifiSignalPercent:
        case FunctionCode::DiskReadRate:
        case FunctionCode::DiskWriteRate:
            FillExtra(graph, store, count, values);
            return 1;
        default:
            return 0;
    }
}

int DrawBarGraph(Surface& frame, const Surface* barImage, int x, int y, GraphStyle style,
                 GraphDirection direction, const GraphValues& values, int count, int pitch,
                 int offset, GraphScroll scroll, int reverse) {
    if (barImage == nullptr || barImage->empty()) return 0;
    const int c = DrawnEntries(count);
    const bool vertical = style == GraphStyle::VerticalBar;
    const int w = barImage->width;
    const int h = barImage->height;
    const int64_t size = vertical ? w : h;
    int64_t step = size + offset;
    int64_t start = vertical ? x : y;
    if (ReversedPlacement(style, scroll)) {
        // Entry 0 goes to the far end. With x 100, three entries, size 10 and offset 2 it starts
        // at 126 and the others follow at 114 and 102, so the oldest lies one offset past x.
        start += static_cast<int64_t>(c) * offset + (c - 1) * size;
        step = -step;
    }
    for (int k = 0; k < c; ++k) {
        // A missing entry counts as 0 here, or as 100 when reversed, so a gap does not stop the
        // bars after it.
        const int v = static_cast<int>(std::clamp<int64_t>(Reversed(values[k], reverse), 0, 100));
        const BarCut cut = CutBar(style, direction, v, w, h, pitch);
        const int along = Coordinate(start + step * k);
        const Point corner = vertical ? Point{along, y} : Point{x, along};
        CopySurface(frame, Point{corner.x + cut.at.x, corner.y + cut.at.y}, *barImage, cut.from);
    }
    return 1;
}

// Shared by LineGraphPoints and GraphBounds, which keeps the points and their bounds in step. An
// offset of 0 puts neighbouring entries one pixel apart. Reversed, with x 10, five entries and
// offset 0, entry 0 is at 13 and the last at 9.
LineAxis LineGraphAxis(GraphStyle style, int count, int offset, GraphScroll scroll, int x, int y) {
    const int c = DrawnEntries(count);
    const int64_t spacing = static_cast<int64_t>(offset) + 1;
    LineAxis axis{style == GraphStyle::VerticalLine ? x : y, spacing};
    if (ReversedPlacement(style, scroll)) {
        axis.start += spacing * c - 2;
        axis.step = -axis.step;
    }
    return axis;
}

// Takes y before x, as DrawLineGraph does, while LineGraphAxis takes x first; both are plain ints,
// so a swap would compile.
int LineGraphPoints(int y, int x, GraphStyle style, GraphDirection direction,
                    const GraphValues& values, int count, int range, int offset,
                    GraphScroll scroll, int reverse, LinePoints& points) {
    const int c = DrawnEntries(count);
    const bool vertical = style == GraphStyle::VerticalLine;
    const LineAxis axis = LineGraphAxis(style, count, offset, scroll, x, y);
    // Values grow away from the base line: up and leftward count from the far edge.
    const bool fromFarEdge = vertical ? direction != GraphDirection::TopBottom
                                      : direction == GraphDirection::RightLeft;
    // range counts pixels, so 100 % lies range - 1 from the near edge. With range 51 the scale is
    // 0.5, and value 30 lies 15 from the near edge, or 35 when counted from the far one.
    const double scale = (range - 1) / 100.0;
    int n = 0;
    for (int k = 0; k < c; ++k) {
        // The line ends at the first entry that is not drawn; older ones behind the gap are left
        // out instead of being joined across it.
        if (!LineEntryDrawn(values[k], reverse)) break;
        const int64_t v = std::min<int64_t>(Reversed(values[k], reverse), 100);
        const int64_t across = Rounded(scale * static_cast<double>(fromFarEdge ? 100 - v : v));
        const int along = Coordinate(axis.start + axis.step * k);
        points[n++] = vertical ? Point{along, Coordinate(y + across)}
                               : Point{Coordinate(x + across), along};
    }
    return n;
}

int DrawLineGraph(Canvas& canvas, int y, int x, GraphStyle style, GraphDirection direction,
                  const GraphValues& values, int count, const Pen& pen, int range, int offset,
                  GraphScroll scroll, int reverse) {
    LinePoints points;
    const int n = LineGraphPoints(y, x, style, direction, values, count, range, offset, scroll,
                                  reverse, points);
    // Set before each line, because the canvas is shared and another painter may have left a
    // different mode.
    canvas.SetSmoothingMode(SmoothingMode::AntiAlias);
    canvas.DrawLines(pen, std::span<const Point>(points.data(), n));
    return 1;
}

Rect GraphBounds(const GraphElement& graph) {
    const int c = DrawnEntries(graph.graphCount);
    if (c < 1) return Rect{};
    const bool vertical = IsVerticalStyle(graph.style);
    int64_t size = 0;    // of one entry along the axis
    int64_t first = 0;   // the along position of entry 0
    int64_t step = 0;
    int64_t acrossFrom = vertical ? graph.y : graph.x;
    int64_t acrossTo = acrossFrom;
    int64_t reach = 0;
    if (IsBarStyle(graph.style)) {
        if (graph.barImage == nullptr || graph.barImage->empty()) return Rect{};
        size = vertical ? graph.barImage->width : graph.barImage->height;
        acrossTo += vertical ? graph.barImage->height : graph.barImage->width;
        first = vertical ? graph.x : graph.y;
        step = size + graph.offset;
        if (ReversedPlacement(graph.style, graph.scroll)) {
            first += static_cast<int64_t>(c) * graph.offset + (c - 1) * size;
            step = -step;
        }
    } else {
        size = 1;
        const LineAxis axis =
            LineGraphAxis(graph.style, graph.graphCount, graph.offset, graph.scroll, graph.x, graph.y);
        first = axis.start;
        step = axis.step;
        // A range of 50 covers y to y + 50, the end being exclusive. With a range below 1 the
        // scale turns negative and the values extend to the other side, which the min and max
        // allow for.
        acrossFrom += std::min(0, graph.range - 1);
        acrossTo += std::max(0, graph.range - 1) + 1;
        // The stroke extends beyond its points, so all four sides are widened by the pen's reach.
        reach = PenReach(graph.pen);
    }
    // Every place counts, whether its entry has a value or not, so the bounds stay the same from
    // frame to frame.
    const int64_t last = first + step * (c - 1);
    const int64_t alongFrom = std::min(first, last) - reach;
    // An entry covers size pixels onward from its position even when the step is negative: bars at
    // 126 down to 102 with size 10 reach from 102 to 136.
    const int64_t alongTo = std::max(first, last) + size + reach;
    return vertical ? ClampedRect(alongFrom, acrossFrom - reach, alongTo, acrossTo + reach)
                    : ClampedRect(acrossFrom - reach, alongFrom, acrossTo + reach, alongTo);
}

void DrawGraph(BackBuffer& buffer, const GraphElement& graph, const MetricStore& store,
               int maxNetSpeedMode) {
    GraphValues values;
    // values starts without set contents; FillGraphValues fills it before anything else, so it can
    // be read after any result.
    if (!FillGraphValues(graph, store, maxNetSpeedMode, values)) return;
    if (IsBarStyle(graph.style)) {
        DrawBarGraph(buffer.frame, graph.barImage, graph.x, graph.y, graph.style, graph.direction,
                     values, graph.graphCount, graph.pitch, graph.offset, graph.scroll,
                     graph.reverse);
    } else if (buffer.canvas) {
        DrawLineGraph(*buffer.canvas, graph.y, graph.x, graph.style, graph.direction, values,
                      graph.graphCount, graph.pen, graph.range, graph.offset, graph.scroll,
                      graph.reverse);
    }
}

}  // namespace ostrel
