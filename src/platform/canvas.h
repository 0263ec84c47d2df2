#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/font_provider.h"
#include "base/geometry.h"
#include "base/matrix.h"
#include "base/surface.h"

namespace ostrel {

// Codes as the painters name them.
enum class SmoothingMode : int {
    Default = 0,
    AntiAlias = 4,
};

enum class TextRenderingHint : int {
    SystemDefault = 0,
    SingleBitPerPixelGridFit = 1,
    AntiAlias = 4,
};

enum class LineCap : int {
    Flat = 0,
    Round = 2,
    Triangle = 3,      // a triangle reaching half the pen width beyond the end
    ArrowAnchor = 20,  // an arrowhead whose tip is the end point
};

enum class LineJoin : int {
    Miter = 0,
    Round = 2,
};

// Colours are 0xAARRGGBB, not premultiplied.
struct SolidBrush {
    uint32_t argb = 0xFF000000u;
};

struct Pen {
    uint32_t argb = 0xFF000000u;
    float width = 1;  // world units
    LineCap startCap = LineCap::Flat;
    LineCap endCap = LineCap::Flat;
    LineJoin join = LineJoin::Miter;
};

// How far beyond its points a line drawn with the pen may change pixels:
// joins reach five pen widths out (the miter limit), caps two, and smoothing
// a pixel beyond.
inline int PenReach(const Pen& pen) {
    const float width = pen.width >= 1.0f ? std::min(pen.width, 1e6f) : 1.0f;
    return static_cast<int>(std::ceil(5.0f * width)) + 3;
}

// Anti-aliased drawing onto one Surface, blending "over" in premultiplied
// alpha. The smoothing mode, the text rendering hint and the world transform
// stay as last set until set again. Coordinates put pixel centres on whole
// numbers: a 1-wide line along y = 3 covers exactly row 3.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetSmoothingMode(SmoothingMode mode) = 0;
    virtual SmoothingMode GetSmoothingMode() const = 0;
    virtual void SetTextRenderingHint(TextRenderingHint hint) = 0;
    virtual TextRenderingHint GetTextRenderingHint() const = 0;

    virtual void SetTransform(const Matrix& world) = 0;
    virtual void ResetTransform() = 0;

    // Drawing changes only the pixels inside `clip` (frame pixels, whatever
    // the world transform) until ResetClip.
    virtual void SetClip(const Rect& clip) = 0;
    virtual void ResetClip() = 0;
    // Whether DrawLines with this pen, anti-aliased and without a world
    // transform, makes the same pixels moved by whole pixels when its points
    // move so, and inside a clip the same pixels from only the points that
    // lie within twice the pen's reach of it (PenReach) as from all of them.
    // A graph that only moved on may then move its pixels instead of drawing
    // them again.
    virtual bool ShiftsExactly(const Pen& pen) const {
        (void)pen;
        return false;
    }

    virtual void DrawLine(const Pen& pen, Point from, Point to) = 0;
    // Fewer than two points draw nothing.
    virtual void DrawLines(const Pen& pen, std::span<const Point> points) = 0;
    // Alternate (even-odd) fill.
    virtual void FillPolygon(const SolidBrush& brush, std::span<const PointF> points) = 0;
    virtual void FillEllipse(const SolidBrush& brush, float x, float y, float w, float h) = 0;
    virtual void FillRectangle(const SolidBrush& brush, float x, float y, float w, float h) = 0;

    // Width of the whole text (UTF-8) laid out in a 1000 x 1000 rectangle.
    // A font given to a canvas stays alive and unchanged while the canvas
    // lives (a skin's fonts outlive its back buffer), so a canvas may
    // remember widths by font.
    virtual float MeasureText(const Font& font, std::string_view text) = 0;
    // One line with its layout box's top-left corner at (x, y); no clipping
    // or wrapping.
    virtual void DrawText(const Font& font, const SolidBrush& brush, std::string_view text, float x,
                          float y) = 0;
};

class CanvasFactory {
public:
    virtual ~CanvasFactory() = default;
    // Null when the target has no pixels or no canvas can be made.
    virtual std::unique_ptr<Canvas> CreateCanvas(Surface& target) = 0;
};

}  // namespace ostrel
