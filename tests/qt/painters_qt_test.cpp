// The anti-aliased painters on the real canvas: where their shapes land, with
// a tolerance for the edge pixels that smoothing leaves partly covered.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/qt/qt_canvas.h"
#include "render/clock_painter.h"
#include "render/graph_painter.h"
#include "render/scale_painter.h"

namespace ostrel {
namespace {

int Alpha(const Surface& s, int x, int y) { return static_cast<int>(s.at(x, y) >> 24); }

// The canvas draws into the surface's memory. It is declared second so that it is destroyed first,
// while that memory still exists.
struct Drawing {
    Drawing(int w, int h) : surface(w, h) { canvas = QtCanvasFactory().CreateCanvas(surface); }
    Surface surface;
    std::unique_ptr<Canvas> canvas;
};

// The covered pixel farthest from the centre is the tip of the hand.
TEST(ClockHandOnCanvas, TheTipLiesWhereTheAngleTurnsIt) {
    for (const int angle : {0, 90, 123, 210, 354}) {
        Drawing d(120, 120);
        ASSERT_NE(d.canvas, nullptr);
        const Pen pen{0xFF000000u, 3, LineCap::Flat, LineCap::Flat, LineJoin::Miter};
        DrawHand(*d.canvas, 60, 60, 3, 40, 8, ClockStyle::CapFlat, angle, pen, SolidBrush{});
        double farthest = -1;
        double tipX = 0, tipY = 0;
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 120; ++x) {
                // Pixels less than half covered are skipped, so the faint fringe of smoothing does
                // not push the tip outwards.
                if (Alpha(d.surface, x, y) < 128) continue;
                const double distance = std::hypot(x - 60.0, y - 60.0);
                if (distance > farthest) {
                    farthest = distance;
                    tipX = x;
                    tipY = y;
                }
            }
        }
        // Angles run clockwise from twelve o'clock and y grows downwards: at 90 the tip is
        // expected at (100, 60), at 0 at (60, 20).
        const double radians = angle * std::numbers::pi / 180;
        EXPECT_NEAR(tipX, 60 + 40 * std::sin(radians), 1.6) << angle;
        EXPECT_NEAR(tipY, 60 - 40 * std::cos(radians), 1.6) << angle;
        // The tail reaches 8 pixels the other way.
        const int tailX = static_cast<int>(std::lround(60 - 7 * std::sin(radians)));
        const int tailY = static_cast<int>(std::lround(60 + 7 * std::cos(radians)));
        // Sampled 7 pixels from the centre, one short of the tail's end, so its smoothed edge does
        // not decide the result. At angle 90 that is (53, 60).
        EXPECT_GE(Alpha(d.surface, tailX, tailY), 128) << angle;
    }
}

TEST(ScaleOnCanvas, TheTwelveOClockMarkFillsItsSquareAndTheThirdStandsAtThree) {
    Drawing d(200, 200);
    ASSERT_NE(d.canvas, nullptr);
    DrawScale(*d.canvas, 100, 100, 40, ScaleStyle::Circle, 12, 6, SolidBrush{0xFF0000FFu});
    // The 6 x 6 square from (97, 57) to (103, 63) about (100, 60): its middle
    // is covered, the pixels two beyond its edges are not.
    for (const Point centre : {Point{100, 60}, Point{140, 100}, Point{100, 140}, Point{60, 100}}) {
        // The four centres lie 40 from (100, 100) at twelve, three, six and nine o'clock, so an
        // error in angle or radius leaves at least one of them empty.
        EXPECT_EQ(Alpha(d.surface, centre.x, centre.y), 255) << centre.x << "," << centre.y;
        EXPECT_GE(Alpha(d.surface, centre.x - 2, centre.y), 200);
        EXPECT_GE(Alpha(d.surface, centre.x, centre.y + 2), 200);
        EXPECT_EQ(Alpha(d.surface, centre.x - 5, centre.y), 0);
        EXPECT_EQ(Alpha(d.surface, centre.x, centre.y + 5), 0);
    }
    // The marks stand on the circle alone; nothing may be drawn at its centre.
    EXPECT_EQ(Alpha(d.surface, 100, 100), 0);
    EXPECT_EQ(d.surface.at(100, 60), 0xFF0000FFu);
}

TEST(LineGraphOnCanvas, RangeOneKeepsTheLineOnItsRow) {
    Drawing d(40, 20);
    ASSERT_NE(d.canvas, nullptr);
    GraphValues values;
    // Slots beyond the twenty set below keep -1.
    values.fill(-1);
    for (int k = 0; k < 20; ++k) values[k] = k * 5;
    const Pen pen{0xFFFF0000u, 1, LineCap::Flat, LineCap::Flat, LineJoin::Round};
    DrawLineGraph(*d.canvas, 10, 5, GraphStyle::VerticalLine, GraphDirection::BottomTop, values, 20,
                  pen, 1, 0, GraphScroll::LeftRight, 0);
    // The values climb from 0 to 95, yet with a range of 1 the line must stay flat on row 10. Rows
    // 9 and 11 are left unchecked because smoothing may touch them.
    for (int x = 6; x < 24; ++x) {
        EXPECT_GE(Alpha(d.surface, x, 10), 128) << x;
        EXPECT_EQ(Alpha(d.surface, x, 8), 0) << x;
        EXPECT_EQ(Alpha(d.surface, x, 12), 0) << x;
    }
    // Twenty values were given, so the same row is empty again at column 30.
    EXPECT_EQ(Alpha(d.surface, 30, 10), 0);
}

}  // namespace
}  // namespace ostrel
