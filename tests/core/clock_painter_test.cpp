/*
 * Checks the path from a time to a drawn clock hand: ClockHandAngle gives whole degrees,
 * RotateAbout puts the turn into a matrix, and DrawHand draws an upright hand under that matrix.
 * DrawClockHand joins the steps for one element. The recording canvas keeps the points and the
 * transform apart, so the tests map the points themselves to find where they land.
 */
#include "render/clock_painter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fakes/fake_canvas.h"

namespace ostrel {
namespace {

// Builds a time from plain ints; the casts are needed because the fields are 16 bits wide.
LocalTime At(int hour, int minute, int second) {
    LocalTime time;
    time.hour = static_cast<uint16_t>(hour);
    time.minute = static_cast<uint16_t>(minute);
    time.second = static_cast<uint16_t>(second);
    return time;
}

TEST(ClockHandAngle, FollowsTheTimeInWholeDegrees) {
    using F = FunctionCode;
    // Parts of a degree are dropped. At 3:30 the hour hand has 90 + 30 / 2 = 105, at 15:01 still
    // 90. At 20 minutes 35 the minute hand has 120 + 35 / 10 = 123. Hours wrap at twelve, so 12:00
    // and 0:00 both give 0.
    const struct {
        F function;
        LocalTime time;
        int degrees;
    } cases[] = {
        {F::Hour, At(3, 0, 0), 90},      {F::Hour, At(3, 30, 0), 105},
        {F::Hour, At(11, 59, 0), 359},   {F::Hour, At(12, 0, 0), 0},
        {F::Hour, At(0, 0, 0), 0},       {F::Hour, At(15, 1, 0), 90},
        {F::Minute, At(10, 20, 35), 123}, {F::Minute, At(10, 59, 59), 359},
        {F::Second, At(10, 20, 35), 210}, {F::Second, At(0, 0, 59), 354},
    };
    for (const auto& c : cases) {
        // No valid angle is -1, so a call that failed to write its result would show.
        int degrees = -1;
        ASSERT_EQ(ClockHandAngle(c.function, c.time, degrees), 1);
        EXPECT_EQ(degrees, c.degrees) << static_cast<int>(c.function) << " " << c.time.hour << ":"
                                      << c.time.minute << ":" << c.time.second;
    }
    int degrees = 0;
    EXPECT_EQ(ClockHandAngle(F::Date, At(1, 2, 3), degrees), 0);
}

// The rotation works in floating point, so points are compared with a small tolerance.
void ExpectNear(PointF p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-4) << "x";
    EXPECT_NEAR(p.y, y, 1e-4) << "y";
}

TEST(RotateAbout, TurnsClockwiseAboutTheCentreAfterWhatTheMatrixDid) {
    Matrix m;
    RotateAbout(m, PointF{50, 40}, 90);
    ExpectNear(MapPoint(m, PointF{50, 40}), 50, 40);
    ExpectNear(MapPoint(m, PointF{50, 10}), 80, 40);  // twelve o'clock turns to three
    PrependTranslation(m, 5, 0);                      // applied first from now on
    // The translation first moves (45, 10) to (50, 10), which the turn then takes to (80, 40) as
    // before.
    ExpectNear(MapPoint(m, PointF{45, 10}), 80, 40);
}

TEST(DrawHand, DrawsTheUnturnedHandUnderTheTurnAndResetsIt) {
    test::RecordingCanvas canvas;
    const Pen pen{0xFF112233u, 3, LineCap::Flat, LineCap::ArrowAnchor, LineJoin::Miter};
    ASSERT_EQ(DrawHand(canvas, 100, 80, 3, 50, 10, ClockStyle::CapArrow, 90, pen, SolidBrush{}),
              1);
    ASSERT_EQ(canvas.calls.size(), 1u);
    const test::CanvasCall& line = canvas.calls[0];
    EXPECT_EQ(line.op, test::CanvasOp::Line);
    EXPECT_EQ(line.smoothing, SmoothingMode::AntiAlias);
    EXPECT_EQ(line.pen.endCap, LineCap::ArrowAnchor);
    // From 10 below the centre to 50 above it, then turned to three o'clock.
    ExpectNear(line.points[0], 100, 90);
    ExpectNear(line.points[1], 100, 30);
    // The tip is 50 above the centre (100, 80), so a quarter turn puts it 50 to the right; the
    // tail 10 below goes 10 to the left.
    ExpectNear(MapPoint(line.transform, line.points[1]), 150, 80);
    ExpectNear(MapPoint(line.transform, line.points[0]), 90, 80);
    const Matrix identity;
    // A quarter turn about (100, 80) makes both dx and m12 non-zero, so matching the identity
    // shows the turn was taken off again.
    EXPECT_EQ(canvas.transform().dx, identity.dx);
    EXPECT_EQ(canvas.transform().m12, identity.m12);
}

TEST(DrawHand, ATriangleOfWidthSevenHasABaseOfSix) {
    test::RecordingCanvas canvas;
    // Half the width is 7 / 2 = 3, so the base runs from 17 to 23. The offset of -4 puts the base
    // above the centre, at y 16, and the length of 15 puts the tip at y 5.
    DrawHand(canvas, 20, 20, 7, 15, -4, ClockStyle::Triangle, 0, Pen{}, SolidBrush{0xFF00FF00u});
    ASSERT_EQ(canvas.calls.size(), 1u);
    const test::CanvasCall& shape = canvas.calls[0];
    EXPECT_EQ(shape.op, test::CanvasOp::Polygon);
    EXPECT_EQ(shape.brush.argb, 0xFF00FF00u);
    ASSERT_EQ(shape.points.size(), 3u);
    ExpectNear(shape.points[0], 17, 16);
    ExpectNear(shape.points[1], 20, 5);
    ExpectNear(shape.points[2], 23, 16);
}

TEST(DrawClockHand, TurnsTheHandByTheTimeAndSkipsOtherFunctions) {
    ClockElement clock;
    clock.function = FunctionCode::Minute;
    clock.x = 10;
    clock.y = 10;
    clock.length = 8;
    test::RecordingCanvas canvas;
    DrawClockHand(canvas, clock, At(0, 45, 0));
    ASSERT_EQ(canvas.calls.size(), 1u);
    // 45 minutes is 270 degrees, so the tip 8 above (10, 10) turns to nine o'clock at (2, 10).
    ExpectNear(MapPoint(canvas.calls[0].transform, canvas.calls[0].points[1]), 2, 10);
    clock.function = FunctionCode::Date;
    DrawClockHand(canvas, clock, At(0, 45, 0));
    // Still the one call from before: a function that has no hand angle draws nothing.
    EXPECT_EQ(canvas.calls.size(), 1u);
}

}  // namespace
}  // namespace ostrel
