#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace ostrel::test {

enum class CanvasOp {
    Line,
    Lines,
    Polygon,
    Ellipse,
    Rectangle,
    Text,
};

// One drawing call with the state it was made in.
struct CanvasCall {
    CanvasOp op = CanvasOp::Line;
    Pen pen;
    SolidBrush brush;
    std::vector<PointF> points;  // line ends, polyline or polygon points
    float x = 0, y = 0, w = 0, h = 0;
    std::string text;
    const Font* font = nullptr;
    Matrix transform;
    SmoothingMode smoothing = SmoothingMode::Default;
    TextRenderingHint textHint = TextRenderingHint::SystemDefault;
};

// Records every call instead of drawing. Text measures as the fake font's
// character width times the number of bytes, so painters' layout maths can be
// checked exactly.
class RecordingCanvas final : public Canvas {
public:
    void SetSmoothingMode(SmoothingMode mode) override { smoothing_ = mode; }
    SmoothingMode GetSmoothingMode() const override { return smoothing_; }
    void SetTextRenderingHint(TextRenderingHint hint) override { textHint_ = hint; }
    TextRenderingHint GetTextRenderingHint() const override { return textHint_; }
    void SetTransform(const Matrix& world) override { transform_ = world; }
    void ResetTransform() override { transform_ = Matrix(); }
    const Matrix& transform() const { return transform_; }
    // No painter checked with this canvas clips.
    void SetClip(const Rect&) override {}
    void ResetClip() override {}

    void DrawLine(const Pen& pen, Point from, Point to) override;
    void DrawLines(const Pen& pen, std::span<const Point> points) override;
    void FillPolygon(const SolidBrush& brush, std::span<const PointF> points) override;
    void FillEllipse(const SolidBrush& brush, float x, float y, float w, float h) override;
    void FillRectangle(const SolidBrush& brush, float x, float y, float w, float h) override;
    float MeasureText(const Font& font, std::string_view text) override;
    void DrawText(const Font& font, const SolidBrush& brush, std::string_view text, float x,
                  float y) override;

    std::vector<CanvasCall> calls;
    std::vector<std::string> measured;  // texts passed to MeasureText, in order

private:
    CanvasCall Begin(CanvasOp op) const;

    SmoothingMode smoothing_ = SmoothingMode::Default;
    TextRenderingHint textHint_ = TextRenderingHint::SystemDefault;
    Matrix transform_;
};

// Hands out RecordingCanvas objects and keeps a pointer to the last one.
class FakeCanvasFactory final : public CanvasFactory {
public:
    std::unique_ptr<Canvas> CreateCanvas(Surface& target) override;

    bool fail = false;
    RecordingCanvas* last = nullptr;
    int created = 0;
};

}  // namespace ostrel::test
