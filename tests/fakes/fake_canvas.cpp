/*
 * Stands in for a real canvas by writing down what painters ask for. Each drawing method takes a
 * record stamped with the current transform and modes from Begin, adds its own arguments and
 * appends it to calls, so the order of drawing is kept. Measuring goes to a separate list, and the
 * factory hands out the canvases and counts them.
 */
#include "fakes/fake_canvas.h"

#include "fakes/fake_font_provider.h"

namespace ostrel::test {

// The state is copied, so a later change of transform leaves earlier records alone. Coordinates
// are recorded as passed, without the transform applied.
CanvasCall RecordingCanvas::Begin(CanvasOp op) const {
    CanvasCall call;
    call.op = op;
    call.transform = transform_;
    call.smoothing = smoothing_;
    call.textHint = textHint_;
    return call;
}

void RecordingCanvas::DrawLine(const Pen& pen, Point from, Point to) {
    CanvasCall call = Begin(CanvasOp::Line);
    call.pen = pen;
    call.points = {PointF{static_cast<float>(from.x), static_cast<float>(from.y)},
                   PointF{static_cast<float>(to.x), static_cast<float>(to.y)}};
    calls.push_back(std::move(call));
}

void RecordingCanvas::DrawLines(const Pen& pen, std::span<const Point> points) {
    CanvasCall call = Begin(CanvasOp::Lines);
    call.pen = pen;
    for (const Point& p : points) {
        call.points.push_back(PointF{static_cast<float>(p.x), static_cast<float>(p.y)});
    }
    calls.push_back(std::move(call));
}

void RecordingCanvas::FillPolygon(const SolidBrush& brush, std::span<const PointF> points) {
    CanvasCall call = Begin(CanvasOp::Polygon);
    call.brush = brush;
    // A span does not own its points, so they are copied to outlast the caller's array.
    call.points.assign(points.begin(), points.end());
    calls.push_back(std::move(call));
}

void RecordingCanvas::FillEllipse(const SolidBrush& brush, float x, float y, float w, float h) {
    CanvasCall call = Begin(CanvasOp::Ellipse);
    call.brush = brush;
    call.x = x, call.y = y, call.w = w, call.h = h;
    calls.push_back(std::move(call));
}

void RecordingCanvas::FillRectangle(const SolidBrush& brush, float x, float y, float w, float h) {
    CanvasCall call = Begin(CanvasOp::Rectangle);
    call.brush = brush;
    call.x = x, call.y = y, call.w = w, call.h = h;
    calls.push_back(std::move(call));
}

float RecordingCanvas::MeasureText(const Font& font, std::string_view text) {
    measured.emplace_back(text);
    const auto* fake = dynamic_cast<const FakeFont*>(&font);
    // Counts bytes, not characters: with a charWidth of 5, a three-byte UTF-8 character measures
    // 15. A font of another type measures 0.
    return fake == nullptr ? 0 : fake->charWidth * static_cast<float>(text.size());
}

void RecordingCanvas::DrawText(const Font& font, const SolidBrush& brush, std::string_view text,
                               float x, float y) {
    CanvasCall call = Begin(CanvasOp::Text);
    call.font = &font;
    call.brush = brush;
    call.text = std::string(text);
    call.x = x, call.y = y;
    calls.push_back(std::move(call));
}

std::unique_ptr<Canvas> FakeCanvasFactory::CreateCanvas(Surface& target) {
    // A refused request leaves last and created unchanged.
    if (fail || target.empty()) return nullptr;
    auto canvas = std::make_unique<RecordingCanvas>();
    // The caller owns the canvas, so last may be read only while the caller keeps it alive.
    last = canvas.get();
    ++created;
    return canvas;
}

}  // namespace ostrel::test
