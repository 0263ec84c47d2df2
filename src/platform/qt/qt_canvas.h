#pragma once
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <vector>

#include "platform/canvas.h"
#include "base/text_cache_slots.h"

namespace ostrel {

// QPainter on a QImage that wraps the Surface's own memory, so pixels drawn
// here and pixels the core copies meet in one buffer without copies. The
// painter stays active for the canvas's life; the surface must keep its size.
class QtCanvas final : public Canvas {
public:
    explicit QtCanvas(Surface& target);
    ~QtCanvas() override;

    bool isActive() const { return painter_.isActive(); }

    void SetSmoothingMode(SmoothingMode mode) override;
    SmoothingMode GetSmoothingMode() const override { return smoothing_; }
    void SetTextRenderingHint(TextRenderingHint hint) override;
    TextRenderingHint GetTextRenderingHint() const override { return textHint_; }

    void SetTransform(const Matrix& world) override;
    void ResetTransform() override;

    void SetClip(const Rect& clip) override;
    void ResetClip() override;
    bool ShiftsExactly(const Pen& pen) const override;

    void DrawLine(const Pen& pen, Point from, Point to) override;
    void DrawLines(const Pen& pen, std::span<const Point> points) override;
    void FillPolygon(const SolidBrush& brush, std::span<const PointF> points) override;
    void FillEllipse(const SolidBrush& brush, float x, float y, float w, float h) override;
    void FillRectangle(const SolidBrush& brush, float x, float y, float w, float h) override;

    float MeasureText(const Font& font, std::string_view text) override;
    void DrawText(const Font& font, const SolidBrush& brush, std::string_view text, float x,
                  float y) override;

private:
    void UseShapeTransform();
    void UseTextTransform();
    void StrokePolyline(const Pen& pen, const QPolygonF& line);
    QFont TextFont(const Font& font) const;

    // A text shaped once for a font and hint: its glyphs, placed so that
    // drawing them at (x, y) puts them where QPainter::drawText would.
    struct LaidOutText {
        QList<QGlyphRun> runs;
        QPointF offset;
        bool plain = false;  // false: drawn by drawText (decorations, line breaks)
    };
    void LayOut(const QFont& font, std::string_view text, LaidOutText& out) const;

    QImage image_;
    QPainter painter_;
    Matrix world_;
    SmoothingMode smoothing_ = SmoothingMode::Default;
    TextRenderingHint textHint_ = TextRenderingHint::SystemDefault;
    // Fonts outlive the canvas: a skin's back buffer goes before its fonts.
    static constexpr std::size_t kTextSlots = 64;
    TextCacheSlots widthSlots_{kTextSlots};
    std::vector<float> widths_ = std::vector<float>(kTextSlots);
    TextCacheSlots layoutSlots_{kTextSlots};
    std::vector<LaidOutText> layouts_ = std::vector<LaidOutText>(kTextSlots);
};

class QtCanvasFactory final : public CanvasFactory {
public:
    std::unique_ptr<Canvas> CreateCanvas(Surface& target) override;
};

}  // namespace ostrel
