/*
 * Draws a clock hand by turning the canvas rather than computing turned points. DrawClockHand gets
 * the degrees from ClockHandAngle and passes them to DrawHand, which draws an upright hand under a
 * rotation about the clock's point. ClockHandBounds takes no time, so its rectangle stays the same
 * while the hand moves.
 */
#include "render/clock_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdint>

#include "render/rect_ops.h"

namespace ostrel {
namespace {

// Far outside any frame; keeps sums of skin-given lengths inside the int range.
constexpr int64_t kCoordinateLimit = int64_t{1} << 30;

int Coordinate(int64_t value) {
    return static_cast<int>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}

}  // namespace

int ClockHandAngle(FunctionCode function, const LocalTime& time, int& degrees) {
    switch (function) {
        case FunctionCode::Hour:
            // At 15:20 this is (3 * 60 + 20) / 2 = 100; an odd minute rounds down.
            degrees = ((time.hour % 12) * 60 + time.minute) / 2;
            return 1;
        case FunctionCode::Minute:
            // At 10 minutes and 35 seconds this is 60 + 3 = 63.
            degrees = time.minute * 6 + time.second / 10;
            return 1;
        case FunctionCode::Second:
            degrees = time.second * 6;
            return 1;
        default:
            // degrees keeps the caller's value here, so the result must be checked first.
            return 0;
    }
}

void RotateAbout(Matrix& matrix, PointF centre, float angle) {
    // Each prepended step acts before the earlier ones, so these read backwards: a point moves to
    // the origin, turns, then moves back.
    PrependTranslation(matrix, centre.x, centre.y);
    PrependRotation(matrix, angle);
    PrependTranslation(matrix, -centre.x, -centre.y);
}

int DrawHand(Canvas& canvas, int x, int y, int width, int length, int offset, ClockStyle style,
             int angle, const Pen& pen, const SolidBrush& brush) {
    canvas.SetSmoothingMode(SmoothingMode::AntiAlias);
    Matrix matrix;
    RotateAbout(matrix, PointF{static_cast<float>(x), static_cast<float>(y)},
                static_cast<float>(angle));
    canvas.SetTransform(matrix);
    // y grows downwards: with y 100, length 40 and offset 10 the hand runs from 110 up to 60.
    const int tail = Coordinate(static_cast<int64_t>(y) + offset);
    const int tip = Coordinate(static_cast<int64_t>(y) - length);
    switch (style) {
        case ClockStyle::CapFlat:
        case ClockStyle::CapRound:
        case ClockStyle::CapTriangle:
        case ClockStyle::CapArrow:
            canvas.DrawLine(pen, Point{x, tail}, Point{x, tip});
            break;
        case ClockStyle::Triangle: {
            // Halved as an integer, so a width of 5 gives a base of 4.
            const float half = static_cast<float>(width / 2);
            const float fx = static_cast<float>(x);
            const std::array<PointF, 3> corners{PointF{fx - half, static_cast<float>(tail)},
                                                PointF{fx, static_cast<float>(tip)},
                                                PointF{fx + half, static_cast<float>(tail)}};
            canvas.FillPolygon(brush, corners);
            break;
        }
    }
    // The canvas is shared between painters, and a transform left on it would turn whatever is
    // drawn next.
    canvas.ResetTransform();
    return 1;
}

Rect ClockHandBounds(const ClockElement& clock) {
    // The hand turns about its point: the circle through its farthest end,
    // widened by the base or the pen and its caps (arrowheads reach two
    // widths), and a pixel of smoothing.
    const int64_t far = std::max(std::abs(int64_t{clock.length}), std::abs(int64_t{clock.offset}));
    // Limited before the cast, so that a huge pen width still fits the integer; anything thinner
    // than 1 counts as 1.
    const int64_t pen = static_cast<int64_t>(std::ceil(std::clamp(clock.pen.width, 1.0f, 1e6f)));
    const int64_t width = std::max(pen, std::abs(int64_t{clock.width}));
    // Length 40, offset 10, width 5 and a pen of 2 give 40 + 3 * 5 + 3 = 58.
    const int64_t r = far + 3 * width + 3;
    // The extra 1 is there because right and bottom are exclusive.
    return ClampedRect(clock.x - r, clock.y - r, clock.x + r + 1, clock.y + r + 1);
}

void DrawClockHand(Canvas& canvas, const ClockElement& clock, const LocalTime& time) {
    int degrees = 0;
    if (!ClockHandAngle(clock.function, time, degrees)) return;
    DrawHand(canvas, clock.x, clock.y, clock.width, clock.length, clock.offset, clock.style,
             degrees, clock.pen, clock.brush);
}

}  // namespace ostrel
