#include "render/scale_painter.h"

#include <cstdint>
#include <cstdlib>

#include "base/matrix.h"
#include "render/rect_ops.h"

namespace ostrel {

Rect ScaleBounds(const ScaleElement& scale) {
    if (scale.points < 1) return Rect{};
    // Each mark lies within half a size beside and four sizes along its
    // radius, which the marks' turns sweep about the centre.
    const int64_t size = std::abs(int64_t{scale.size});
    const int64_t r = std::abs(int64_t{scale.radius}) + 6 * size + 3;
    return ClampedRect(scale.x - r, scale.y - r, scale.x + r + 1, scale.y + r + 1);
}

int DrawScale(Canvas& canvas, int x, int y, int radius, ScaleStyle style, int points, int size,
              const SolidBrush& brush) {
    canvas.SetSmoothingMode(SmoothingMode::AntiAlias);
    if (points < 1) return 1;
    const float step = static_cast<float>(360 / points);
    const float cx = static_cast<float>(x);
    const float cy = static_cast<float>(y);
    const float s = static_cast<float>(size / 2);
    const float left = cx - s;
    const float top = cy - static_cast<float>(radius) - s;
    const float extent = static_cast<float>(size);
    Matrix matrix;
    for (int k = 0; k < points; ++k) {
        // Each round turns the marks drawn so far one step further.
        PrependTranslation(matrix, cx, cy);
        PrependRotation(matrix, step);
        PrependTranslation(matrix, -cx, -cy);
        canvas.SetTransform(matrix);
        switch (style) {
            case ScaleStyle::Circle:
                canvas.FillEllipse(brush, left, top, extent, extent);
                break;
            case ScaleStyle::Square:
                canvas.FillRectangle(brush, left, top, extent, extent);
                break;
            case ScaleStyle::Line:
                // A stroke from half a size outside the radius toward the centre.
                canvas.FillRectangle(brush, left, top, extent, 4 * extent);
                break;
        }
    }
    // The last mark's transform is a full turn, the identity but for rounding:
    // later painters get the identity itself.
    canvas.ResetTransform();
    return 1;
}

}  // namespace ostrel
