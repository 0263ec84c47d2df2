#pragma once
#include <memory>

#include "platform/canvas.h"

namespace Gdiplus {
class Bitmap;
class Graphics;
}

namespace ostrel {

// Draws with GDI+ straight into the target surface's pixels, which GDI+ sees
// as a 32-bit premultiplied bitmap. GDI+ puts pixel centres on whole
// coordinates already, as the drawing model does.
class GdiplusCanvas final : public Canvas {
public:
    explicit GdiplusCanvas(Surface& target);
    ~GdiplusCanvas() override;
    bool isActive() const { return graphics_ != nullptr; }

    void SetSmoothingMode(SmoothingMode mode) override;
    SmoothingMode GetSmoothingMode() const override { return smoothing_; }
    void SetTextRenderingHint(TextRenderingHint hint) override;
    TextRenderingHint GetTextRenderingHint() const override { return textHint_; }

    void SetTransform(const Matrix& world) override;
    void ResetTransform() override;

    void SetClip(const Rect& clip) override;
    void ResetClip() override;

    void DrawLine(const Pen& pen, Point from, Point to) override;
    void DrawLines(const Pen& pen, std::span<const Point> points) override;
    void FillPolygon(const SolidBrush& brush, std::span<const PointF> points) override;
    void FillEllipse(const SolidBrush& brush, float x, float y, float w, float h) override;
    void FillRectangle(const SolidBrush& brush, float x, float y, float w, float h) override;

    float MeasureText(const Font& font, std::string_view text) override;
    void DrawText(const Font& font, const SolidBrush& brush, std::string_view text, float x,
                  float y) override;

private:
    std::unique_ptr<Gdiplus::Bitmap> bitmap_;
    std::unique_ptr<Gdiplus::Graphics> graphics_;
    SmoothingMode smoothing_ = SmoothingMode::Default;
    TextRenderingHint textHint_ = TextRenderingHint::SystemDefault;
};

class GdiplusCanvasFactory final : public CanvasFactory {
public:
    std::unique_ptr<Canvas> CreateCanvas(Surface& target) override;
};

}  // namespace ostrel
