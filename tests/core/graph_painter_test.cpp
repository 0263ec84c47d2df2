/*
 * Tests graph drawing in two stages: FillGraphValues turns metric histories into whole percentages
 * with the newest first, and DrawBarGraph or DrawLineGraph turns such a list into pixels or
 * points. The stages share the GraphValues array, in which -1 means no value; the drawing tests
 * build it by hand with Values, so they need no store. Bars are checked by reading pixels back
 * from a frame filled with kBlank, lines by the points a recording canvas receives. The last test
 * runs both stages together through DrawGraph.
 */
#include "render/graph_painter.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "fakes/fake_canvas.h"
#include "support/fresh_store.h"

namespace ostrel {
namespace {

// Marks a missing sample in the floating-point histories. Percentage histories turn it into -1,
// network histories into 0.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Fills the frame before drawing. The bar images here have alpha 0xFF throughout, so a pixel that
// still equals kBlank was not drawn on.
constexpr uint32_t kBlank = 0x10101010u;

using F = FunctionCode;

// Puts interface number 1 in array slot 3, so a lookup that took the selector for an array index
// would miss it. The newest sample is at index 2, so reading four entries crosses from 0 to 599.
// The reference points into the store and must not outlive it.
InterfaceSlot& ShowInterface(MetricStore& store) {
    InterfaceSlot& slot = store.interfaces[3];
    slot.displayed = 1;
    slot.number = 1;
    slot.historyIndex = 2;
    return slot;
}

// As with the interface, number and array position differ: drive number 1 sits in slot 2. The
// caller still has to set usedPercent.
DriveSlot& ShowDrive(MetricStore& store) {
    DriveSlot& drive = store.drives[2];
    drive.selected = 1;
    drive.present = 1;
    drive.number = 1;
    drive.letter = "C";
    return drive;
}

struct ValuesCase {
    const char* name;
    FunctionCode function;
    int selector;
    int graphCount;
    std::function<void(MetricStore&)> setUp;
    // Chooses the scale for network traffic: 0 takes the direction's own maximum, 1 a common one.
    // With maxima of 40960 up and 20480 down, 20480 down gives 100 or 50.
    int mode;
    // The return value wanted from FillGraphValues. It is 1 even for a negative count or an
    // unknown disk size, and 0 when the function has no graph or its interface or drive is not
    // found.
    int drawn;
    std::vector<int32_t> expected;  // the first entries; every later one is -1
};

const ValuesCase kValuesCases[] = {
    {"CpuAsStored", F::CpuUsage, -1, 3,
     [](MetricStore& s) {
         // Index 1 is the newest entry; reading steps back to 0 and then wraps to 599, which gives
         // 40, -1, 7. The stored -1 is passed on as it is.
         s.cpuHistoryIndex = 1;
         s.cpuHistory[1] = 40;
         s.cpuHistory[0] = -1;
         s.cpuHistory[599] = 7;
     },
     0, 1, {40, -1, 7}},
    {"ProcessorTruncated", F::CpuUsage, 1, 3,
     [](MetricStore& s) {
         ProcessorCounter& c = s.processorCounters[1];
         c.historyIndex = 0;
         // This history is truncated, not rounded: 49.9 gives 49 and 0.5 gives 0.
         c.history[0] = 49.9;
         c.history[599] = kNaN;
         c.history[598] = 0.5;
     },
     0, 1, {49, -1, 0}},
    {"MemoryRounded", F::MemoryUsedPercent, 0, 2,
     [](MetricStore& s) {
         s.memoryHistoryIndex = 10;
         s.physicalUsedHistory[10] = 49.5;
         s.physicalUsedHistory[9] = kNaN;
     },
     0, 1, {50, -1}},
    {"PagefileFree", F::PagefileFreePercent, 0, 1,
     [](MetricStore& s) { s.pagefileUsedHistory[0] = 30.2; }, 0, 1, {70}},
    {"VirtualUsed", F::VirtualUsedPercent, 0, 1,
     [](MetricStore& s) { s.virtualUsedHistory[0] = 12.4; }, 0, 1, {12}},
    {"AnyTrafficIsAtLeastOnePercent", F::NetworkUp, 1, 4,
     [](MetricStore& s) {
         InterfaceSlot& slot = ShowInterface(s);
         // Against 102400 a sample of 1 is about 0.001 percent and would vanish, so it is lifted
         // to 1. 51200 gives 50, and a true 0 stays 0.
         slot.upMax = 102400;
         slot.upHistory[2] = 1;
         slot.upHistory[1] = 51200;
         slot.upHistory[0] = 0;
         slot.upHistory[599] = kNaN;
     },
     0, 1, {1, 50, 0, 0}},
    {"DownAgainstTheCommonMaximum", F::NetworkDown, 1, 1,
     [](MetricStore& s) {
         InterfaceSlot& slot = ShowInterface(s);
         slot.upMax = 40960;
         slot.downMax = 20480;
         slot.downHistory[2] = 20480;
     },
     1, 1, {50}},
    {"DownAgainstItsOwnMaximum", F::NetworkDown, 1, 1,
     [](MetricStore& s) {
         InterfaceSlot& slot = ShowInterface(s);
         slot.upMax = 40960;
         slot.downMax = 20480;
         slot.downHistory[2] = 20480;
     },
     0, 1, {100}},
    {"NoSuchInterface", F::NetworkUp, 2, 1, [](MetricStore& s) { ShowInterface(s); }, 0, 0, {}},
    {"DiskUsedIsOneSample", F::DiskUsedPercent, 1, 1,
     [](MetricStore& s) { ShowDrive(s).usedPercent = 63.5; }, 0, 1, {64}},
    {"DiskFree", F::DiskFreePercent, 1, 1,
     [](MetricStore& s) { ShowDrive(s).usedPercent = 63.5; }, 0, 1, {37}},
    {"DiskSizeUnknown", F::DiskUsedPercent, 1, 1,
     [](MetricStore& s) { ShowDrive(s).usedPercent = -1; }, 0, 1, {-1}},
    {"NoSuchDrive", F::DiskUsedPercent, 1, 1, [](MetricStore&) {}, 0, 0, {}},
    {"Battery", F::BatteryLife, 0, 2,
     [](MetricStore& s) {
         s.batteryHistoryIndex = 0;
         s.batteryHistory[0] = 77;
         s.batteryHistory[599] = 78;
     },
     0, 1, {77, 78}},
    {"NegativeCountFillsNothing", F::CpuUsage, -1, -3,
     [](MetricStore& s) { s.cpuHistory.fill(20); }, 0, 1, {}},
    {"NotAGraphFunction", F::Hour, 0, 1, [](MetricStore&) {}, 0, 0, {}},
};

class GraphValuesFill : public testing::TestWithParam<ValuesCase> {};

TEST_P(GraphValuesFill, ReadsTheNewestEntriesFirst) {
    const ValuesCase& c = GetParam();
    auto store = test::FreshStore();
    c.setUp(*store);
    GraphElement graph;
    graph.function = c.function;
    graph.selector = c.selector;
    graph.graphCount = c.graphCount;
    GraphValues values;
    // No case expects 123, so an entry that FillGraphValues leaves untouched shows up. It must set
    // everything past the requested count to -1, which for a negative count is the whole array.
    values.fill(123);
    ASSERT_EQ(FillGraphValues(graph, *store, c.mode, values), c.drawn);
    // After a 0 the contents of the array are not checked, so callers should not rely on them.
    if (!c.drawn) return;
    for (size_t k = 0; k < values.size(); ++k) {
        const int32_t want = k < c.expected.size() ? c.expected[k] : -1;
        ASSERT_EQ(values[k], want) << "entry " << k;
    }
}

// The generator makes the case name part of the test name, so names must be unique and made of
// characters that GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(Functions, GraphValuesFill, testing::ValuesIn(kValuesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A bar image whose every pixel is distinct and opaque.
Surface BarImage(int w, int h) {
    Surface bar(w, h);
    for (int y = 0; y < h; ++y) {
        // The row goes into the green byte and the column into the blue one: x 3, y 2 gives
        // 0xFF000203. Pixels stay distinct only while neither side exceeds 256.
        for (int x = 0; x < w; ++x) bar.at(x, y) = 0xFF000000u | static_cast<uint32_t>(y << 8 | x);
    }
    return bar;
}

// Entry 0 is the newest. Unlisted entries stay -1, so without Reverse a count beyond the list adds
// no bars and a line ends there. The list must not be longer than the array, since std::copy does
// not check.
GraphValues Values(std::initializer_list<int32_t> first) {
    GraphValues values;
    values.fill(-1);
    std::copy(first.begin(), first.end(), values.begin());
    return values;
}

// Rows (vertical bars) or columns (horizontal bars) of the frame that the
// bar at the frame's corner covers, as the bar image's own rows or columns.
std::vector<int> CoveredLines(const Surface& frame, const Surface& bar, bool rows) {
    std::vector<int> lines;
    for (int i = 0; i < (rows ? frame.height : frame.width); ++i) {
        const uint32_t p = rows ? frame.at(0, i) : frame.at(i, 0);
        if (p == kBlank) continue;
        // Comparing with the same position in the image shows that a partial bar is clipped, not
        // shifted or scaled: if frame rows 3 to 9 are covered, they must hold image rows 3 to 9.
        EXPECT_EQ(p, rows ? bar.at(0, i) : bar.at(i, 0)) << "copied from its own place";
        lines.push_back(i);
    }
    return lines;
}

struct BarCase {
    const char* name;
    GraphStyle style;
    GraphDirection direction;
    int value;
    // Filled lengths snap to the nearest multiple. With pitch 4, a length of 6 is 1.5 steps and
    // goes up to 8, while 5 is 1.25 steps and goes down to 4.
    int pitch;
    // Reverse fills 100 minus the value, with a missing value counted as 0: 30 fills 7 of 10 rows
    // and -1 fills them all.
    int reverse;
    std::vector<int> lines;
};

// Growing from the top, the filled length is what gets rounded: 25 percent of 10 rows is 2.5 and
// gives 3.
const BarCase kBarCases[] = {
    // trunc(10 / 100 x 99 + 0.5) = 10 is the whole height: one row still shows.
    {"OnePercentShowsOneRow", GraphStyle::VerticalBar, GraphDirection::BottomTop, 1, 1, 0, {9}},
    {"ZeroShowsNothing", GraphStyle::VerticalBar, GraphDirection::BottomTop, 0, 1, 0, {}},
    {"NoValueShowsNothing", GraphStyle::VerticalBar, GraphDirection::BottomTop, -1, 1, 0, {}},
    {"NoValueReversedIsFull", GraphStyle::VerticalBar, GraphDirection::BottomTop, -1, 1, 1,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"ReversedThirty", GraphStyle::VerticalBar, GraphDirection::BottomTop, 30, 1, 1,
     {3, 4, 5, 6, 7, 8, 9}},
    {"GrowingDown", GraphStyle::VerticalBar, GraphDirection::TopBottom, 25, 1, 0, {0, 1, 2}},
    {"GrowingDownOnePercent", GraphStyle::VerticalBar, GraphDirection::TopBottom, 1, 1, 0, {0}},
    {"PitchSnapsSixToEight", GraphStyle::VerticalBar, GraphDirection::TopBottom, 60, 4, 0,
     {0, 1, 2, 3, 4, 5, 6, 7}},
    {"PitchSnapsFiveToFour", GraphStyle::VerticalBar, GraphDirection::TopBottom, 50, 4, 0,
     {0, 1, 2, 3}},
    {"AboveAHundredIsFull", GraphStyle::VerticalBar, GraphDirection::TopBottom, 250, 1, 0,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"GrowingRight", GraphStyle::HorizontalBar, GraphDirection::LeftRight, 40, 1, 0,
     {0, 1, 2, 3}},
    {"GrowingLeft", GraphStyle::HorizontalBar, GraphDirection::RightLeft, 40, 1, 0,
     {6, 7, 8, 9}},
    {"GrowingLeftOnePercent", GraphStyle::HorizontalBar, GraphDirection::RightLeft, 1, 1, 0,
     {9}},
};

class BarGraph : public testing::TestWithParam<BarCase> {};

TEST_P(BarGraph, CopiesThePartOfTheBarTheValueFills) {
    const BarCase& c = GetParam();
    const Surface bar = BarImage(10, 10);
    // The frame is as large as the bar and the bar is drawn at 0, 0, so a frame coordinate is also
    // an image coordinate, as CoveredLines needs.
    Surface frame(10, 10, kBlank);
    ASSERT_EQ(DrawBarGraph(frame, &bar, 0, 0, c.style, c.direction, Values({c.value}), 1, c.pitch,
                           0, GraphScroll::LeftRight, c.reverse),
              1);
    EXPECT_EQ(CoveredLines(frame, bar, c.style == GraphStyle::VerticalBar), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Values, BarGraph, testing::ValuesIn(kBarCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the bars land: the left column of each, by value.
std::vector<int> BarColumns(GraphScroll scroll) {
    const Surface bar(5, 4, 0xFF00FF00u);
    Surface frame(40, 4, kBlank);
    DrawBarGraph(frame, &bar, 10, 0, GraphStyle::VerticalBar, GraphDirection::BottomTop,
                 Values({100, 50, 25}), 3, 1, 2, scroll, 0);
    std::vector<int> columns;
    for (int x = 0; x < frame.width; ++x) {
        // Row 3 is the bottom row, where even the 25 percent bar shows its single row out of 4. A
        // bar begins where the pixel to its left is blank, which the offset of 2 between bars
        // ensures.
        if (frame.at(x, 3) != kBlank && (x == 0 || frame.at(x - 1, 3) == kBlank)) {
            columns.push_back(x);
        }
    }
    return columns;
}

TEST(BarGraph, LaysTheNewestBarFirstFromEitherEnd) {
    // From the right the newest bar starts at 10 + 3 x 2 + 2 x 5 = 26, and the others follow 7
    // columns apart to the left. The leftmost is then at 12, one offset past Xpos, whereas from
    // the left the newest starts at Xpos itself.
    EXPECT_EQ(BarColumns(GraphScroll::RightLeft), (std::vector<int>{12, 19, 26}));
    EXPECT_EQ(BarColumns(GraphScroll::LeftRight), (std::vector<int>{10, 17, 24}));
}

TEST(BarGraph, ReversedPlacementPutsTheNewestAtXposPlusSixteen) {
    const Surface bar(5, 1, 0xFF00FF00u);
    for (int newest = 0; newest < 3; ++newest) {
        Surface frame(30, 1, kBlank);
        GraphValues values = Values({0, 0, 0});
        // Only one entry is filled and a 0 draws nothing, so the drawn columns tell where that
        // entry went. Positions of equally coloured bars alone would not show their order.
        values[newest] = 100;
        DrawBarGraph(frame, &bar, 0, 0, GraphStyle::VerticalBar, GraphDirection::BottomTop, values,
                     3, 1, 2, GraphScroll::RightLeft, 0);
        const int expectedLeft = 16 - 7 * newest;  // Xpos + 16, + 9, + 2
        for (int x = 0; x < frame.width; ++x) {
            const bool inside = x >= expectedLeft && x < expectedLeft + 5;
            EXPECT_EQ(frame.at(x, 0) != kBlank, inside) << "entry " << newest << " x " << x;
        }
    }
}

TEST(BarGraph, HorizontalBarsStackDownOrUp) {
    const Surface bar(3, 2, 0xFF00FF00u);
    // Entries 0 and 2 are full. Top down they start at Ypos and Ypos + 6; bottom
    // up the newest starts at Ypos + c x Offset + (c - 1) x H = Ypos + 7.
    const struct {
        GraphScroll scroll;
        std::vector<int> rows;
    } cases[] = {{GraphScroll::TopBottom, {1, 2, 7, 8}}, {GraphScroll::BottomTop, {2, 3, 8, 9}}};
    for (const auto& c : cases) {
        Surface frame(3, 12, kBlank);
        // Bars are 2 rows high with 1 row between them. The middle entry draws nothing but keeps
        // its place, so top down the third bar starts at 1 + 2 x 3 = 7.
        DrawBarGraph(frame, &bar, 0, 1, GraphStyle::HorizontalBar, GraphDirection::LeftRight,
                     Values({100, 0, 100}), 3, 1, 1, c.scroll, 0);
        std::vector<int> rows;
        for (int y = 0; y < frame.height; ++y) {
            if (frame.at(0, y) != kBlank) rows.push_back(y);
        }
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(BarGraph, CountZeroDrawsEntryZeroAndANegativeCountNothing) {
    const Surface bar(2, 2, 0xFF00FF00u);
    Surface one(6, 2, kBlank);
    // With width 2 and offset 0 a second bar would start at column 2, so a blank pixel there shows
    // that a count of 0 draws one entry and not two.
    DrawBarGraph(one, &bar, 0, 0, GraphStyle::VerticalBar, GraphDirection::BottomTop,
                 Values({100, 100}), 0, 1, 0, GraphScroll::LeftRight, 0);
    EXPECT_NE(one.at(0, 0), kBlank);
    EXPECT_EQ(one.at(2, 0), kBlank);
    Surface none(6, 2, kBlank);
    DrawBarGraph(none, &bar, 0, 0, GraphStyle::VerticalBar, GraphDirection::BottomTop,
                 Values({100, 100}), -1, 1, 0, GraphScroll::LeftRight, 0);
    EXPECT_EQ(none.pixels, Surface(6, 2, kBlank).pixels);
    // A null bar image must be turned away with 0 before its size or pixels are read.
    EXPECT_EQ(DrawBarGraph(none, nullptr, 0, 0, GraphStyle::VerticalBar,
                           GraphDirection::BottomTop, Values({100}), 1, 1, 0,
                           GraphScroll::LeftRight, 0),
              0);
}

TEST(BarGraph, HugeOffsetsAndPitchesStayInsideTheFrame) {
    const Surface bar(4, 4, 0xFF00FF00u);
    Surface frame(8, 8, kBlank);
    const int big = std::numeric_limits<int>::max();
    // The start position, big + 600 x big and more, lies far beyond the range of int. It must not
    // wrap, or the bar could land back inside the 8 x 8 frame.
    DrawBarGraph(frame, &bar, big, big, GraphStyle::VerticalBar, GraphDirection::BottomTop,
                 Values({100, 100}), 600, big, big, GraphScroll::RightLeft, 0);
    DrawBarGraph(frame, &bar, 0, 0, GraphStyle::VerticalBar, GraphDirection::TopBottom,
                 Values({100}), 1, big, 0, GraphScroll::LeftRight, 0);
    // Such a pitch snaps every length to 0; the one-row rule still shows a row.
    EXPECT_EQ(frame.at(0, 0), 0xFF00FF00u);
    EXPECT_EQ(frame.at(0, 1), kBlank);
    EXPECT_EQ(frame.at(7, 7), kBlank);
}

using XY = std::vector<std::pair<float, float>>;

XY LinePoints(GraphStyle style, GraphDirection direction, GraphScroll scroll,
                               const GraphValues& values, int count, int range, int offset,
                               int reverse) {
    test::RecordingCanvas canvas;
    // The vertical origin comes first here: 20 returns as y and 10 as x in the points, unlike
    // DrawBarGraph, where x leads. EXPECT is used because the fatal ASSERT macros cannot stand in
    // a function that returns a value.
    EXPECT_EQ(DrawLineGraph(canvas, 20, 10, style, direction, values, count, Pen{}, range, offset,
                            scroll, reverse),
              1);
    // The negative count passes through here as well, so antialiasing has to be set, and 1
    // returned, even when there are no points.
    EXPECT_EQ(canvas.GetSmoothingMode(), SmoothingMode::AntiAlias);
    XY points;
    // Anything but a single recorded call gives an empty list, which is what the test of a
    // negative count looks for.
    if (canvas.calls.size() != 1) return points;
    for (const PointF& p : canvas.calls[0].points) points.emplace_back(p.x, p.y);
    return points;
}

TEST(LineGraph, PlacesPointsByValueAndStopsAtTheFirstMissingOne) {
    const struct {
        const char* name;
        GraphStyle style;
        GraphDirection direction;
        GraphScroll scroll;
        int range;
        // Points lie offset + 1 pixels apart, so offset 0 gives steps of 1 and offset 1 gives
        // steps of 2.
        int offset;
        int reverse;
        XY points;
    } cases[] = {
        // Range 41: 0.4 pixels per percent, from the bottom up.
        {"Rising", GraphStyle::VerticalLine, GraphDirection::BottomTop, GraphScroll::LeftRight, 41,
         0, 0, {{10, 60}, {11, 40}, {12, 20}}},
        {"Falling", GraphStyle::VerticalLine, GraphDirection::TopBottom, GraphScroll::LeftRight,
         41, 0, 0, {{10, 20}, {11, 40}, {12, 60}}},
        // Newest at Xpos + s x c - 2 = 10 + 2 x 4 - 2.
        {"RightToLeft", GraphStyle::VerticalLine, GraphDirection::BottomTop,
         GraphScroll::RightLeft, 41, 1, 0, {{16, 60}, {14, 40}, {12, 20}}},
        {"OneRowForRangeOne", GraphStyle::VerticalLine, GraphDirection::BottomTop,
         GraphScroll::LeftRight, 1, 0, 0, {{10, 20}, {11, 20}, {12, 20}}},
        {"Reversed", GraphStyle::VerticalLine, GraphDirection::BottomTop, GraphScroll::LeftRight,
         41, 0, 1, {{10, 20}, {11, 40}, {12, 60}, {13, 20}}},
        {"Rightward", GraphStyle::HorizontalLine, GraphDirection::LeftRight,
         GraphScroll::TopBottom, 41, 0, 0, {{10, 20}, {30, 21}, {50, 22}}},
        {"Leftward", GraphStyle::HorizontalLine, GraphDirection::RightLeft,
         GraphScroll::TopBottom, 41, 0, 0, {{50, 20}, {30, 21}, {10, 22}}},
        {"BottomToTop", GraphStyle::HorizontalLine, GraphDirection::LeftRight,
         GraphScroll::BottomTop, 41, 0, 0, {{10, 22}, {30, 21}, {50, 20}}},
    };
    // A missing fourth entry ends the line; under Reverse it runs at 100 %.
    const GraphValues values = Values({0, 50, 100, -1, 30});
    // A range of 41 spans 40 pixel steps, so rising from the bottom 50 percent lies at 20 + 40 -
    // 20 = 40. Under Reverse 0, 50, 100, -1 count as 100, 50, 0, 100, and all four points appear.
    // The fifth entry lies past the count of 4 and must not show.
    for (const auto& c : cases) {
        EXPECT_EQ(LinePoints(c.style, c.direction, c.scroll, values, 4, c.range, c.offset,
                             c.reverse),
                  c.points)
            << c.name;
    }
}

TEST(LineGraph, CountZeroGivesOnePointAndNegativeNone) {
    EXPECT_EQ(LinePoints(GraphStyle::VerticalLine, GraphDirection::BottomTop,
                         GraphScroll::LeftRight, Values({50, 50}), 0, 41, 0, 0)
                  .size(),
              1u);
    EXPECT_TRUE(LinePoints(GraphStyle::VerticalLine, GraphDirection::BottomTop,
                           GraphScroll::LeftRight, Values({50, 50}), -2, 41, 0, 0)
                    .empty());
}

TEST(DrawGraph, BarsCopyIntoTheFrameAndLinesDrawOnTheCanvas) {
    auto store = test::FreshStore();
    store->cpuHistory[0] = 100;
    const Surface bar(2, 2, 0xFF00FF00u);
    BackBuffer buffer;
    buffer.frame = Surface(4, 4, kBlank);
    auto canvas = std::make_unique<test::RecordingCanvas>();
    // Taken before the move: the buffer then owns the canvas, but the object stays where it is, so
    // the reference remains valid while the buffer keeps it.
    test::RecordingCanvas& recording = *canvas;
    buffer.canvas = std::move(canvas);

    // Function, style, direction, count and pitch are left at GraphElement's defaults, so this
    // part relies on them giving a vertical bar for CpuUsage. barImage only points to the local
    // surface, which must outlive the drawing.
    GraphElement bars;
    bars.selector = -1;
    bars.barImage = &bar;
    bars.x = 1;
    bars.y = 1;
    DrawGraph(buffer, bars, *store, 0);
    EXPECT_EQ(buffer.frame.at(1, 1), 0xFF00FF00u);
    EXPECT_EQ(buffer.frame.at(0, 0), kBlank);
    // Bars go straight into the frame's pixels, so the canvas must not have received a call.
    EXPECT_TRUE(recording.calls.empty());

    GraphElement line;
    line.selector = -1;
    line.style = GraphStyle::VerticalLine;
    line.pen = Pen{0x80FF0000u, 2, LineCap::Flat, LineCap::Flat, LineJoin::Round};
    line.range = 5;
    DrawGraph(buffer, line, *store, 0);
    ASSERT_EQ(recording.calls.size(), 1u);
    EXPECT_EQ(recording.calls[0].pen.argb, 0x80FF0000u);
    ASSERT_EQ(recording.calls[0].points.size(), 1u);
    // The line also keeps the default origin and count. 100 percent on a line growing upward is
    // the top of its range, so the single point lies at 0, 0 and not at row 4.
    EXPECT_EQ(recording.calls[0].points[0].x, 0);
    EXPECT_EQ(recording.calls[0].points[0].y, 0);
}

}  // namespace
}  // namespace ostrel
