/*
 * Composes 2-D transforms in place and maps points through them; a prepended step multiplies m
 * from the left, matching MapPoint's row vectors.
 */
#include "base/matrix.h"

#include <cmath>
#include <numbers>

namespace ostrel {

void PrependTranslation(Matrix& m, float x, float y) {
    // With m11 = 2, m21 = 0 and dx = 5, x = 3 gives dx = 11.
    m.dx += x * m.m11 + y * m.m21;
    m.dy += x * m.m12 + y * m.m22;
}

void PrependRotation(Matrix& m, float degrees) {
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    // [c s; -s c] applied before m.
    const Matrix old = m;
    // dx and dy stay, as a rotation keeps the origin.
    m.m11 = c * old.m11 + s * old.m21;
    m.m12 = c * old.m12 + s * old.m22;
    m.m21 = -s * old.m11 + c * old.m21;
    m.m22 = -s * old.m12 + c * old.m22;
}

PointF MapPoint(const Matrix& m, PointF p) {
    return PointF{p.x * m.m11 + p.y * m.m21 + m.dx, p.x * m.m12 + p.y * m.m22 + m.dy};
}

}  // namespace ostrel
