#include "platform/qt/qt_canvas.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>
#include <cmath>

#include "platform/qt/qt_font_provider.h"

namespace ostrel {
namespace {

// The miter limit the drawing code of the skins' desktop uses.
constexpr qreal kMiterLimit = 10;
// GDI+-style string layout leaves a sixth of an em before the first glyph.
constexpr qreal kLeadingEmShare = 1.0 / 6.0;

QColor ColourOf(uint32_t argb) { return QColor::fromRgba(argb); }

QString TextOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QTransform ToQt(const Matrix& m) { return QTransform(m.m11, m.m12, m.m21, m.m22, m.dx, m.dy); }

qreal Length(QPointF v) { return std::hypot(v.x(), v.y()); }

// The cap's outline at end point p, with d the unit direction pointing out of
// the line and w the pen width. Each shape reaches back into the line so the
// union has no edge where the two only touch, which would leave seams.
QPainterPath CapShape(LineCap cap, QPointF p, QPointF d, qreal w) {
    const QPointF n(-d.y(), d.x());
    const qreal half = w / 2;
    const QPointF back = p - d * half;
    QPainterPath shape;
    switch (cap) {
        case LineCap::Round:
            shape.addEllipse(p, half, half);
            break;
        case LineCap::Triangle:
            shape.addPolygon(QPolygonF(
                {back + n * half, p + n * half, p + d * half, p - n * half, back - n * half}));
            shape.closeSubpath();
            break;
        case LineCap::ArrowAnchor:
            shape.addPolygon(QPolygonF({p, p - d * (2 * w) + n * w, p - d * (2 * w) - n * w}));
            shape.closeSubpath();
            break;
        case LineCap::Flat:
            break;
    }
    return shape;
}

// Arrowheads sit on the line's end; pulling the line back into the arrow
// keeps its square corners from showing beside the tip.
void InsetForArrow(QPolygonF& line, int end, int neighbour, qreal w) {
    const QPointF along = line[end] - line[neighbour];
    const qreal length = Length(along);
    if (length <= 0) return;
    const qreal inset = std::min(length, 1.5 * w);
    line[end] -= along / length * inset;
}

Qt::PenJoinStyle JoinOf(LineJoin join) {
    return join == LineJoin::Round ? Qt::RoundJoin : Qt::MiterJoin;
}

}  // namespace

QtCanvas::QtCanvas(Surface& target)
    : image_(reinterpret_cast<uchar*>(target.pixels.data()), target.width, target.height,
             static_cast<qsizetype>(target.width) * 4, QImage::Format_ARGB32_Premultiplied) {
    if (target.empty()) return;
    const int dotsPerMeter = qRound(kQtCanvasDpi / 0.0254);
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
    if (!painter_.begin(&image_)) return;
    painter_.setRenderHint(QPainter::Antialiasing, false);
    UseShapeTransform();
}

QtCanvas::~QtCanvas() {
    if (painter_.isActive()) painter_.end();
}

void QtCanvas::SetSmoothingMode(SmoothingMode mode) {
    smoothing_ = mode;
    painter_.setRenderHint(QPainter::Antialiasing, mode == SmoothingMode::AntiAlias);
}

void QtCanvas::SetTextRenderingHint(TextRenderingHint hint) { textHint_ = hint; }

void QtCanvas::SetTransform(const Matrix& world) { world_ = world; }

void QtCanvas::ResetTransform() { world_ = Matrix(); }

// Qt's anti-aliased coverage puts pixel centres at half coordinates, the
// drawing model here at whole ones: smoothed shapes move by half a pixel after
// the world transform. Aliased filling already rounds edges onto the same
// pixels the model gives ([2, 5) fills pixels 2 to 4).
void QtCanvas::UseShapeTransform() {
    const qreal shift = smoothing_ == SmoothingMode::AntiAlias ? 0.5 : 0.0;
    painter_.setTransform(ToQt(world_) * QTransform::fromTranslate(shift, shift));
}

void QtCanvas::UseTextTransform() { painter_.setTransform(ToQt(world_)); }

void QtCanvas::StrokePolyline(const Pen& pen, const QPolygonF& points) {
    if (!painter_.isActive() || points.size() < 2) return;
    UseShapeTransform();
    const QColor colour = ColourOf(pen.argb);
    const bool plainCaps = pen.startCap == pen.endCap &&
                           (pen.startCap == LineCap::Flat || pen.startCap == LineCap::Round);
    if (plainCaps) {
        QPen qpen(colour, pen.width, Qt::SolidLine,
                  pen.startCap == LineCap::Round ? Qt::RoundCap : Qt::FlatCap, JoinOf(pen.join));
        qpen.setMiterLimit(kMiterLimit);
        painter_.setPen(qpen);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPolyline(points);
        return;
    }
    // Mixed or shaped caps: one outline of line and caps, filled once, so a
    // translucent pen does not darken where the pieces overlap.
    const qreal w = pen.width > 0 ? pen.width : 1;
    const int last = static_cast<int>(points.size()) - 1;
    const QPointF startOut = points[0] - points[1];
    const QPointF endOut = points[last] - points[last - 1];
    QPolygonF line = points;
    if (pen.startCap == LineCap::ArrowAnchor) InsetForArrow(line, 0, 1, w);
    if (pen.endCap == LineCap::ArrowAnchor) InsetForArrow(line, last, last - 1, w);
    QPainterPath path;
    path.addPolygon(line);
    QPainterPathStroker stroker;
    stroker.setWidth(w);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(JoinOf(pen.join));
    stroker.setMiterLimit(kMiterLimit);
    QPainterPath outline = stroker.createStroke(path);
    if (Length(startOut) > 0) {
        outline = outline.united(CapShape(pen.startCap, points[0], startOut / Length(startOut), w));
    }
    if (Length(endOut) > 0) {
        outline = outline.united(CapShape(pen.endCap, points[last], endOut / Length(endOut), w));
    }
    outline.setFillRule(Qt::WindingFill);
    painter_.fillPath(outline, colour);
}

void QtCanvas::DrawLine(const Pen& pen, Point from, Point to) {
    StrokePolyline(pen, QPolygonF({QPointF(from.x, from.y), QPointF(to.x, to.y)}));
}

void QtCanvas::SetClip(const Rect& clip) {
    if (!painter_.isActive()) return;
    // A clip rectangle is taken in the painter's coordinates of the moment.
    const QTransform world = painter_.worldTransform();
    painter_.resetTransform();
    painter_.setClipRect(QRect(clip.left, clip.top, clip.width(), clip.height()));
    painter_.setWorldTransform(world);
}

void QtCanvas::ResetClip() {
    if (painter_.isActive()) painter_.setClipping(false);
}

// Shown for one-pixel pens with plain caps by a test that draws many random
// lines both ways: those go through Qt's cosmetic stroker, whose fixed-point
// steps move with whole pixels. Wider pens are outlined and filled, and for
// some widths (two pixels) the outline rounds differently once moved.
bool QtCanvas::ShiftsExactly(const Pen& pen) const {
    return pen.width == 1.0f && pen.startCap == pen.endCap &&
           (pen.startCap == LineCap::Flat || pen.startCap == LineCap::Round);
}

void QtCanvas::DrawLines(const Pen& pen, std::span<const Point> points) {
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points) line.append(QPointF(p.x, p.y));
    StrokePolyline(pen, line);
}

void QtCanvas::FillPolygon(const SolidBrush& brush, std::span<const PointF> points) {
    if (!painter_.isActive() || points.size() < 3) return;
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PointF& p : points) polygon.append(QPointF(p.x, p.y));
    UseShapeTransform();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ColourOf(brush.argb));
    painter_.drawPolygon(polygon, Qt::OddEvenFill);
}

void QtCanvas::FillEllipse(const SolidBrush& brush, float x, float y, float w, float h) {
    if (!painter_.isActive() || !(w > 0) || !(h > 0)) return;
    UseShapeTransform();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ColourOf(brush.argb));
    painter_.drawEllipse(QRectF(x, y, w, h));
}

void QtCanvas::FillRectangle(const SolidBrush& brush, float x, float y, float w, float h) {
    if (!painter_.isActive() || !(w > 0) || !(h > 0)) return;
    UseShapeTransform();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ColourOf(brush.argb));
    painter_.drawRect(QRectF(x, y, w, h));
}

QFont QtCanvas::TextFont(const Font& font) const {
    const auto* qtFont = dynamic_cast<const QtFont*>(&font);
    if (qtFont == nullptr) return QFont();
    QFont result = qtFont->font();
    switch (textHint_) {
        case TextRenderingHint::SingleBitPerPixelGridFit:
            result.setStyleStrategy(QFont::NoAntialias);
            break;
        case TextRenderingHint::AntiAlias:
            result.setStyleStrategy(QFont::PreferAntialias);
            break;
        case TextRenderingHint::SystemDefault:
            result.setStyleStrategy(QFont::PreferDefault);
            break;
    }
    return result;
}

float QtCanvas::MeasureText(const Font& font, std::string_view text) {
    if (dynamic_cast<const QtFont*>(&font) == nullptr || text.empty()) return 0;
    bool fresh = false;
    const std::size_t slot = widthSlots_.Slot(&font, static_cast<int>(textHint_), text, fresh);
    if (!fresh) return widths_[slot];
    const QFontMetricsF metrics(TextFont(font), &image_);
    const QRectF bounds = metrics.boundingRect(
        QRectF(0, 0, 1000, 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, TextOf(text));
    widths_[slot] = static_cast<float>(bounds.width());
    return widths_[slot];
}

void QtCanvas::LayOut(const QFont& font, std::string_view text, LaidOutText& out) const {
    const QFontMetricsF metrics(font, &image_);
    const qreal emPixels = font.pointSizeF() * kQtCanvasDpi / 72.0;
    const QString string = TextOf(text);
    out.runs.clear();
    // drawText draws one line with decorations of its own; those few texts
    // are left to it.
    out.plain = !font.underline() && !font.strikeOut() && !font.overline() &&
                !string.contains(QLatin1Char('\n')) && !string.contains(QLatin1Char('\r')) &&
                !string.contains(QChar::LineSeparator) && !string.contains(QChar::ParagraphSeparator);
    if (!out.plain) return;
    QTextLayout layout(string, font, const_cast<QImage*>(&image_));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setNumColumns(string.size());
    layout.endLayout();
    if (!line.isValid()) {
        out.plain = false;
        return;
    }
    out.runs = layout.glyphRuns();
    // drawText puts the baseline at the font's ascent below y; the layout's
    // glyphs sit on the line's baseline, which fallback faces may lower.
    out.offset = QPointF(emPixels * kLeadingEmShare, metrics.ascent() - line.ascent());
}

void QtCanvas::DrawText(const Font& font, const SolidBrush& brush, std::string_view text, float x,
                        float y) {
    if (!painter_.isActive() || dynamic_cast<const QtFont*>(&font) == nullptr || text.empty()) {
        return;
    }
    bool fresh = false;
    const std::size_t slot = layoutSlots_.Slot(&font, static_cast<int>(textHint_), text, fresh);
    LaidOutText& laidOut = layouts_[slot];
    if (fresh) LayOut(TextFont(font), text, laidOut);
    UseTextTransform();
    painter_.setRenderHint(QPainter::TextAntialiasing,
                           textHint_ != TextRenderingHint::SingleBitPerPixelGridFit);
    const QColor colour = ColourOf(brush.argb);
    if (painter_.pen().style() != Qt::SolidLine || painter_.pen().color() != colour) {
        painter_.setPen(colour);
    }
    painter_.setBrush(Qt::NoBrush);
    if (laidOut.plain) {
        const QPointF origin = QPointF(x, y) + laidOut.offset;
        for (const QGlyphRun& run : laidOut.runs) painter_.drawGlyphRun(origin, run);
        return;
    }
    const QFont qfont = TextFont(font);
    const QFontMetricsF metrics(qfont, &image_);
    const qreal emPixels = qfont.pointSizeF() * kQtCanvasDpi / 72.0;
    painter_.setFont(qfont);
    painter_.drawText(QPointF(x + emPixels * kLeadingEmShare, y + metrics.ascent()), TextOf(text));
}

std::unique_ptr<Canvas> QtCanvasFactory::CreateCanvas(Surface& target) {
    if (target.empty()) return nullptr;
    auto canvas = std::make_unique<QtCanvas>(target);
    if (!canvas->isActive()) return nullptr;
    return canvas;
}

}  // namespace ostrel
