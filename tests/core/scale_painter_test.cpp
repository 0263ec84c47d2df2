/*
 * Draws scales onto a recording canvas and checks the shapes it received. DrawScale makes one
 * shape per point, with the turn about the scale's centre held in the canvas transform and not in
 * the coordinates. The first test maps marks through that transform to find where they land; the
 * second compares the box before the turn for the three styles.
 */
#include "render/scale_painter.h"

#include <gtest/gtest.h>

#include "fakes/fake_canvas.h"
#include "base/matrix.h"

namespace ostrel {
namespace {

// The recorded box is in coordinates before the turn, so its middle has to go through the mark's
// own matrix.
PointF Centre(const test::CanvasCall& mark) {
    return MapPoint(mark.transform, PointF{mark.x + mark.w / 2, mark.y + mark.h / 2});
}

TEST(DrawScale, SetsTheMarksClockwiseEndingAtTwelve) {
    const struct {
        int points;
        // Index 0 lies one step past twelve. With 12 points a step is 30 degrees, so index 2 is at
        // 90 degrees, (140, 100), and index 11 completes the turn at (100, 60).
        int index;  // 0-based mark
        float x;
        float y;
    } cases[] = {{12, 11, 100, 60}, {12, 2, 140, 100}, {12, 5, 100, 140}, {12, 8, 60, 100},
                 {60, 59, 100, 60}, {60, 14, 140, 100}};
    for (const auto& c : cases) {
        test::RecordingCanvas canvas;
        ASSERT_EQ(DrawScale(canvas, 100, 100, 40, ScaleStyle::Circle, c.points, 6,
                            SolidBrush{0xFF0000FFu}),
                  1);
        ASSERT_EQ(canvas.calls.size(), static_cast<size_t>(c.points));
        const test::CanvasCall& mark = canvas.calls[c.index];
        EXPECT_EQ(mark.op, test::CanvasOp::Ellipse);
        EXPECT_EQ(mark.smoothing, SmoothingMode::AntiAlias);
        // Every mark is the same square about (100, 60) before its turn.
        EXPECT_EQ(mark.x, 97);
        // 100 less the radius 40 is 60, and half the size 6 above that is 57.
        EXPECT_EQ(mark.y, 57);
        EXPECT_EQ(mark.w, 6);
        EXPECT_EQ(mark.h, 6);
        const PointF centre = Centre(mark);
        EXPECT_NEAR(centre.x, c.x, 1e-3) << c.points << " " << c.index;
        EXPECT_NEAR(centre.y, c.y, 1e-3) << c.points << " " << c.index;
        // A turn left on the canvas would rotate whatever is drawn next.
        EXPECT_EQ(canvas.transform().m11, Matrix().m11);
        EXPECT_EQ(canvas.transform().dx, Matrix().dx);
    }
}

TEST(DrawScale, ShapesByStyle) {
    const struct {
        ScaleStyle style;
        int size;
        test::CanvasOp op;
        // Halves are cut to whole pixels: size 5 about 50 starts at 50 - 2 = 48, size 3 at 50 - 1
        // = 49.
        float x, y, w, h;
    } cases[] = {
        {ScaleStyle::Square, 5, test::CanvasOp::Rectangle, 48, 8, 5, 5},
        // A stroke 2 wide and 8 long, from 1 pixel outside the radius inward.
        {ScaleStyle::Line, 2, test::CanvasOp::Rectangle, 49, 9, 2, 8},
        {ScaleStyle::Circle, 3, test::CanvasOp::Ellipse, 49, 9, 3, 3},
    };
    for (const auto& c : cases) {
        test::RecordingCanvas canvas;
        DrawScale(canvas, 50, 50, 40, c.style, 12, c.size, SolidBrush{0xFF00FF00u});
        ASSERT_EQ(canvas.calls.size(), 12u);
        const test::CanvasCall& mark = canvas.calls[0];
        EXPECT_EQ(mark.op, c.op);
        EXPECT_EQ(mark.brush.argb, 0xFF00FF00u);
        EXPECT_EQ(mark.x, c.x);
        EXPECT_EQ(mark.y, c.y);
        EXPECT_EQ(mark.w, c.w);
        EXPECT_EQ(mark.h, c.h);
    }
}

}  // namespace
}  // namespace ostrel
