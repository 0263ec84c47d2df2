/*
 * Checks the arithmetic that keeps a window in place: anchoring it to a monitor corner, restoring
 * it from that anchor, snapping it to edges and measuring the cursor's distance. The first tests
 * pass plain rectangles to the functions through case tables. The fixture tests then run the calls
 * that read window, screens and cursor from fakes, where a failed reading returns 0 or -1 and
 * moves nothing.
 */
#include "render/window_placement.h"

#include <gtest/gtest.h>

#include "fakes/fake_input.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_screens.h"

namespace ostrel {
namespace {

// Edges are left, top, right, bottom. The two work areas leave out a 30 pixel task bar, so the
// lower one ends at 768 - 30 = 738.
constexpr Rect kMonitor{0, 0, 1024, 768};
constexpr Rect kTaskbarBottom{0, 0, 1024, 738};
constexpr Rect kTaskbarTop{0, 30, 1024, 768};

Rect At(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

// gtest's own templates cannot find this operator in the unnamed namespace by argument lookup, so
// the anchor test compares inside EXPECT_TRUE instead of using EXPECT_EQ.
bool operator==(const WindowAnchor& l, const WindowAnchor& r) {
    return l.mode == r.mode && l.a == r.a && l.b == r.b && l.c == r.c && l.d == r.d;
}

struct AnchorCase {
    const char* name;
    Rect window;
    Rect work;
    WindowAnchor expected;
};

TEST(AnchorFor, PicksNearestCornerWithTiesToBottomRight) {
    // The four numbers are the box between the window's corner and the matching work area corner.
    // The window's centre against the monitor's centre, 512, 384, picks the corner: 412 + 100 and
    // 334 + 50 tie, so bottom right wins. At 511, 383 it is top left, although that lies below the
    // work area's own centre at 369.
    const AnchorCase cases[] = {
        {"bottom right", At(800, 600, 200, 100), kTaskbarBottom,
         {AnchorMode::BottomRight, 1000, 700, 1024, 738}},
        {"dead centre", At(412, 334, 200, 100), kTaskbarBottom,
         {AnchorMode::BottomRight, 612, 434, 1024, 738}},
        {"top left", At(10, 40, 200, 100), kTaskbarTop, {AnchorMode::TopLeft, 0, 30, 10, 40}},
        {"top right", At(700, 40, 200, 100), kTaskbarTop,
         {AnchorMode::TopRight, 900, 30, 1024, 40}},
        {"bottom left", At(10, 500, 200, 100), kTaskbarBottom,
         {AnchorMode::BottomLeft, 0, 600, 10, 738}},
        {"one pixel off centre is top left", At(411, 333, 200, 100), kTaskbarBottom,
         {AnchorMode::TopLeft, 0, 0, 411, 333}},
    };
    for (const AnchorCase& c : cases) {
        EXPECT_TRUE(AnchorFor(c.window, kMonitor, c.work) == c.expected) << c.name;
    }
}

struct RestoreCase {
    const char* name;
    Rect recordedWindow;
    Rect recordedWork;
    Size newSize;
    Rect newWork;
    Point expected;
};

TEST(AnchoredPosition, KeepsTheCornerDistancesAndStaysOnTheMonitor) {
    // The gap to the anchored corner is kept: 738 - 700 = 38 below gives 708 - 38 - 100 = 570, and
    // a 300 x 150 skin ending at 1000, 700 starts at 700, 550. The monitor limits the result
    // afterwards, so 1124 - 24 - 200 = 900 becomes 1024 - 200 = 824. When the window cannot fit,
    // its left and top edges win.
    const RestoreCase cases[] = {
        {"task bar grows", At(800, 600, 200, 100), kTaskbarBottom, {200, 100},
         {0, 0, 1024, 708}, {800, 570}},
        {"larger skin keeps bottom right", At(800, 600, 200, 100), kTaskbarBottom, {300, 150},
         kTaskbarBottom, {700, 550}},
        {"task bar moves to the left", At(10, 40, 200, 100), kMonitor, {200, 100},
         {60, 0, 1024, 768}, {70, 40}},
        {"task bar moves to the top", At(700, 10, 200, 100), kMonitor, {200, 100}, kTaskbarTop,
         {700, 40}},
        {"smaller skin keeps bottom left", At(10, 500, 200, 100), kTaskbarBottom, {100, 50},
         kTaskbarBottom, {10, 550}},
        {"pushed back onto the monitor", At(800, 600, 200, 100), kTaskbarBottom, {200, 100},
         {0, 0, 1124, 868}, {824, 668}},
        {"larger than the monitor", At(800, 600, 200, 100), kTaskbarBottom, {1100, 800},
         kTaskbarBottom, {0, 0}},
    };
    for (const RestoreCase& c : cases) {
        const WindowAnchor anchor = AnchorFor(c.recordedWindow, kMonitor, c.recordedWork);
        // The window has its new size but still its recorded top left, so the right and bottom
        // edges here are not the ones the anchor keeps.
        const Rect now{c.recordedWindow.left, c.recordedWindow.top,
                       c.recordedWindow.left + c.newSize.width,
                       c.recordedWindow.top + c.newSize.height};
        const Point p = AnchoredPosition(anchor, now, kMonitor, c.newWork);
        EXPECT_EQ(p.x, c.expected.x) << c.name;
        EXPECT_EQ(p.y, c.expected.y) << c.name;
    }
}

// The monitor's edge sets the limit, not the work area's: 700 + 100 passes 768, so the top becomes
// 768 - 100 = 668.
TEST(AnchoredPosition, WithoutAnAnchorTheWindowOnlyReturnsToTheMonitor) {
    const WindowAnchor none;
    const Point inside = AnchoredPosition(none, At(300, 200, 200, 100), kMonitor, kTaskbarBottom);
    EXPECT_EQ(inside.x, 300);
    EXPECT_EQ(inside.y, 200);
    // Over the task bar is allowed; off the monitor is not.
    const Point over = AnchoredPosition(none, At(-50, 700, 200, 100), kMonitor, kTaskbarBottom);
    EXPECT_EQ(over.x, 0);
    EXPECT_EQ(over.y, 668);
}

struct SnapCase {
    const char* name;
    Point wanted;
    Rect work;
    Point expected;
};

TEST(SnappedPosition, SnapsWithinNinePixelsWorkAreaFirst) {
    const Size size{200, 100};
    // An edge snaps from up to 9 pixels on either side, each axis on its own. For this size the
    // far targets are left 1024 - 200 = 824, and top 638 for the work area or 668 for the monitor.
    // So 645 is 7 from 638, while 660 is 22 from 638 but 8 from 668. Snapping does not pull a
    // window back on screen: -10 stays -10.
    const SnapCase cases[] = {
        {"free", {300, 300}, kTaskbarBottom, {300, 300}},
        {"top +9 snaps", {300, 9}, kTaskbarBottom, {300, 0}},
        {"top +10 stays", {300, 10}, kTaskbarBottom, {300, 10}},
        {"top -9 snaps", {300, -9}, kTaskbarBottom, {300, 0}},
        {"top -10 stays", {300, -10}, kTaskbarBottom, {300, -10}},
        {"work bottom", {300, 645}, kTaskbarBottom, {300, 638}},
        {"monitor bottom past the task bar", {300, 660}, kTaskbarBottom, {300, 668}},
        {"task bar on top, near the monitor top", {300, 5}, kTaskbarTop, {300, 0}},
        {"task bar on top, near the work top", {300, 25}, kTaskbarTop, {300, 30}},
        {"left +9", {9, 300}, kTaskbarBottom, {0, 300}},
        {"left +10", {10, 300}, kTaskbarBottom, {10, 300}},
        {"right -9", {815, 300}, kTaskbarBottom, {824, 300}},
        {"right +9", {833, 300}, kTaskbarBottom, {824, 300}},
        {"right +10", {834, 300}, kTaskbarBottom, {834, 300}},
        {"both axes", {3, 642}, kTaskbarBottom, {0, 638}},
    };
    for (const SnapCase& c : cases) {
        const Point p = SnappedPosition(c.wanted, size, kMonitor, c.work);
        EXPECT_EQ(p.x, c.expected.x) << c.name;
        EXPECT_EQ(p.y, c.expected.y) << c.name;
    }
}

TEST(DistanceFromRect, IsTheLargerAxisDistance) {
    // Each axis counts only what lies outside the window. For 0, 0 both give 100, and the answer
    // is 100, not their sum.
    const Rect window = At(100, 100, 200, 100);  // right 300, bottom 200
    const struct {
        Point cursor;
        int expected;
    } cases[] = {
        {{75, 240}, 40},  // 25 to the left, 40 below
        {{150, 150}, 0},
        {{100, 100}, 0},
        {{300, 200}, 0},  // the exclusive corner still counts as over
        {{301, 150}, 1},
        {{150, 40}, 60},
        {{0, 0}, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DistanceFromRect(c.cursor, window), c.expected)
            << c.cursor.x << "," << c.cursor.y;
    }
}

class PlacementWithWindow : public ::testing::Test {
protected:
    test::FakeMainWindow window;
    test::FakeScreens screens{1024, 768, 30};
    test::FakeInput input;
};

TEST_F(PlacementWithWindow, RecordThenRestoreFollowsTheTaskbar) {
    window.rect = At(800, 600, 200, 100);
    WindowAnchor anchor;
    ASSERT_EQ(RecordAnchor(window, screens, anchor), 1);
    EXPECT_EQ(anchor.mode, AnchorMode::BottomRight);
    // The work area shrinks after recording, so the restore has to read it again instead of
    // reusing the recorded bottom of 738.
    screens.monitors[0].workArea.bottom = 708;
    EXPECT_EQ(RestoreAnchor(window, screens, anchor), 1);
    EXPECT_EQ(window.rect.left, 800);
    EXPECT_EQ(window.rect.top, 570);
    EXPECT_EQ(window.rect.width(), 200);
}

TEST_F(PlacementWithWindow, UnreadableRectanglesLeaveEverythingAsItWas) {
    WindowAnchor anchor{AnchorMode::TopLeft, 1, 2, 3, 4};
    window.rectReadable = false;
    EXPECT_EQ(RecordAnchor(window, screens, anchor), 0);
    EXPECT_EQ(anchor.mode, AnchorMode::TopLeft);
    EXPECT_EQ(anchor.d, 4);
    EXPECT_EQ(RestoreAnchor(window, screens, anchor), 0);
    EXPECT_EQ(DragWithSnap(window, screens, input, {0, 0}), 0);
    // A failed reading needs -1 here, because 0 already means the cursor is over the window.
    EXPECT_EQ(CursorDistance(window, input), -1);
    EXPECT_EQ(window.count(test::WindowCall::Move), 0);

    // The window can be read again, so the zeros below come from finding no monitor.
    window.rectReadable = true;
    screens.monitors.clear();
    EXPECT_EQ(GetMonitorAndWorkArea(window, screens, nullptr, nullptr), 0);
    EXPECT_EQ(RecordAnchor(window, screens, anchor), 0);
    EXPECT_EQ(RestoreAnchor(window, screens, anchor), 0);
    EXPECT_EQ(window.count(test::WindowCall::Move), 0);
}

TEST_F(PlacementWithWindow, DragPlacesThePressPointUnderTheCursorWithSnapping) {
    window.rect = At(300, 300, 200, 100);
    input.cursor = {540, 437};
    EXPECT_EQ(DragWithSnap(window, screens, input, {40, 30}), 1);
    EXPECT_EQ(window.rect.left, 500);
    EXPECT_EQ(window.rect.top, 407);
    // The press point is taken off the cursor first: 45 - 40 = 5 and 36 - 30 = 6 are both within
    // 9, so both axes snap to 0.
    input.cursor = {45, 36};
    EXPECT_EQ(DragWithSnap(window, screens, input, {40, 30}), 1);
    EXPECT_EQ(window.rect.left, 0);
    EXPECT_EQ(window.rect.top, 0);
    input.cursorReadable = false;
    EXPECT_EQ(DragWithSnap(window, screens, input, {40, 30}), 0);
    EXPECT_EQ(window.count(test::WindowCall::Move), 2);
}

TEST_F(PlacementWithWindow, CursorDistanceNeedsTheCursor) {
    window.rect = At(100, 100, 200, 100);
    input.cursor = {75, 240};
    EXPECT_EQ(CursorDistance(window, input), 40);
    input.cursorReadable = false;
    EXPECT_EQ(CursorDistance(window, input), -1);
}

TEST_F(PlacementWithWindow, MonitorOfAWindowOnTheSecondScreen) {
    // Both monitors share one coordinate space, so this one starts at x 1024. The window's centre
    // 2000, 850 lies past this monitor's centre 1664, 512, hence bottom right.
    screens.monitors.push_back({{1024, 0, 2304, 1024}, {1024, 0, 2304, 1000}});
    window.rect = At(1900, 800, 200, 100);
    Rect monitor, work;
    ASSERT_EQ(GetMonitorAndWorkArea(window, screens, &monitor, &work), 1);
    EXPECT_EQ(monitor.left, 1024);
    EXPECT_EQ(work.bottom, 1000);
    WindowAnchor anchor;
    ASSERT_EQ(RecordAnchor(window, screens, anchor), 1);
    EXPECT_EQ(anchor.mode, AnchorMode::BottomRight);
    EXPECT_EQ(anchor.c, 2304);
}

}  // namespace
}  // namespace ostrel
