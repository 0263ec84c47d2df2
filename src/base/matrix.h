#pragma once
#include "base/geometry.h"

namespace ostrel {

// A 2-D affine world transform: a point maps to
//   (x * m11 + y * m21 + dx, x * m12 + y * m22 + dy).
// Painters build it by prepending steps, so the step prepended last is the
// first one applied to a point.
struct Matrix {
    float m11 = 1;
    float m12 = 0;
    float m21 = 0;
    float m22 = 1;
    float dx = 0;
    float dy = 0;
};

void PrependTranslation(Matrix& m, float x, float y);
// Degrees; with y pointing down a positive angle turns clockwise on screen.
void PrependRotation(Matrix& m, float degrees);
PointF MapPoint(const Matrix& m, PointF p);

}  // namespace ostrel
