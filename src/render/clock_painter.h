#pragma once
#include "platform/canvas.h"
#include "platform/local_time.h"
#include "base/matrix.h"
#include "skin/clock_element.h"

namespace ostrel {

// Whole degrees clockwise from twelve o'clock: the hour hand moves every two
// minutes, the minute hand every ten seconds. 0 for a function that is not
// one of the three hands.
int ClockHandAngle(FunctionCode function, const LocalTime& time, int& degrees);

// Makes `matrix` turn points by `angle` degrees about `centre` before what it
// did already.
void RotateAbout(Matrix& matrix, PointF centre, float angle);

// One hand pointing up from (x, y) by `length`, with a tail of `offset` below,
// turned by `angle`: a line with the pen for the cap styles, a filled
// triangle with the brush for Triangle. The canvas stays anti-aliased and its
// transform is reset afterwards. Returns 1.
int DrawHand(Canvas& canvas, int x, int y, int width, int length, int offset, ClockStyle style,
             int angle, const Pen& pen, const SolidBrush& brush);

// Every pixel the hand may cover at any angle.
Rect ClockHandBounds(const ClockElement& clock);

// The hand at the angle the local time gives it.
void DrawClockHand(Canvas& canvas, const ClockElement& clock, const LocalTime& time);

}  // namespace ostrel
