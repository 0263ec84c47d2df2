#include "platform/win32/gdiplus_canvas.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
// The program's own names, not the wide-or-narrow Win32 macros.
#undef DrawText
#undef CreateFont

#include <string>
#include <vector>

#include "platform/win32/gdiplus_font_provider.h"
#include "platform/win32/gdiplus_session.h"
#include "platform/win32/wide_text.h"

namespace ostrel {
namespace {

// The miter limit the skins' drawing has always had.
constexpr float kMiterLimit = 10;

Gdiplus::Color ColourOf(uint32_t argb) { return Gdiplus::Color(static_cast<Gdiplus::ARGB>(argb)); }

const GdiplusFont* GdiplusFontOf(const Font& font) { return dynamic_cast<const GdiplusFont*>(&font); }

// The painters' codes are GDI+'s own, so they map one to one.
Gdiplus::LineCap CapOf(LineCap cap) { return static_cast<Gdiplus::LineCap>(cap); }

Gdiplus::LineJoin JoinOf(LineJoin join) {
    return join == LineJoin::Round ? Gdiplus::LineJoinRound : Gdiplus::LineJoinMiter;
}

}  // namespace

GdiplusCanvas::GdiplusCanvas(Surface& target) {
    if (target.empty() || !EnsureGdiplus()) return;
    bitmap_ = std::make_unique<Gdiplus::Bitmap>(target.width, target.height, target.width * 4,
                                                PixelFormat32bppPARGB,
                                                reinterpret_cast<BYTE*>(target.pixels.data()));
    if (bitmap_->GetLastStatus() != Gdiplus::Ok) return;
    // Points are the same number of pixels on every canvas.
    bitmap_->SetResolution(kGdiplusCanvasDpi, kGdiplusCanvasDpi);
    auto graphics = std::make_unique<Gdiplus::Graphics>(bitmap_.get());
    if (graphics->GetLastStatus() != Gdiplus::Ok) return;
    graphics->SetSmoothingMode(Gdiplus::SmoothingModeNone);
    graphics->SetTextRenderingHint(Gdiplus::TextRenderingHintSystemDefault);
    graphics->SetPageUnit(Gdiplus::UnitPixel);
    graphics_ = std::move(graphics);
}

// The graphics go before the bitmap they draw on.
GdiplusCanvas::~GdiplusCanvas() { graphics_.reset(); }

void GdiplusCanvas::SetSmoothingMode(SmoothingMode mode) {
    smoothing_ = mode;
    if (!graphics_) return;
    graphics_->SetSmoothingMode(mode == SmoothingMode::AntiAlias ? Gdiplus::SmoothingModeAntiAlias
                                                                 : Gdiplus::SmoothingModeNone);
}

void GdiplusCanvas::SetTextRenderingHint(TextRenderingHint hint) {
    textHint_ = hint;
    if (graphics_) graphics_->SetTextRenderingHint(static_cast<Gdiplus::TextRenderingHint>(hint));
}

void GdiplusCanvas::SetTransform(const Matrix& world) {
    if (!graphics_) return;
    Gdiplus::Matrix matrix(world.m11, world.m12, world.m21, world.m22, world.dx, world.dy);
    graphics_->SetTransform(&matrix);
}

void GdiplusCanvas::ResetTransform() {
    if (graphics_) graphics_->ResetTransform();
}

void GdiplusCanvas::SetClip(const Rect& clip) {
    if (!graphics_) return;
    // GDI+ takes a clip in world coordinates: set without a transform, it
    // stays on these frame pixels whatever transform comes later.
    Gdiplus::Matrix world;
    graphics_->GetTransform(&world);
    graphics_->ResetTransform();
    graphics_->SetClip(Gdiplus::Rect(clip.left, clip.top, clip.width(), clip.height()));
    graphics_->SetTransform(&world);
}

void GdiplusCanvas::ResetClip() {
    if (graphics_) graphics_->ResetClip();
}

namespace {

// GDI+ pens cannot be copied: each stroke makes its own.
void StylePen(Gdiplus::Pen& result, const Pen& pen) {
    result.SetStartCap(CapOf(pen.startCap));
    result.SetEndCap(CapOf(pen.endCap));
    result.SetLineJoin(JoinOf(pen.join));
    result.SetMiterLimit(kMiterLimit);
}

}  // namespace

void GdiplusCanvas::DrawLine(const Pen& pen, Point from, Point to) {
    if (!graphics_) return;
    Gdiplus::Pen gdiPen(ColourOf(pen.argb), pen.width > 0 ? pen.width : 1);
    StylePen(gdiPen, pen);
    graphics_->DrawLine(&gdiPen, from.x, from.y, to.x, to.y);
}

void GdiplusCanvas::DrawLines(const Pen& pen, std::span<const Point> points) {
    if (!graphics_ || points.size() < 2) return;
    std::vector<Gdiplus::Point> line;
    line.reserve(points.size());
    for (const Point& p : points) line.emplace_back(p.x, p.y);
    Gdiplus::Pen gdiPen(ColourOf(pen.argb), pen.width > 0 ? pen.width : 1);
    StylePen(gdiPen, pen);
    graphics_->DrawLines(&gdiPen, line.data(), static_cast<INT>(line.size()));
}

void GdiplusCanvas::FillPolygon(const SolidBrush& brush, std::span<const PointF> points) {
    if (!graphics_ || points.size() < 3) return;
    std::vector<Gdiplus::PointF> polygon;
    polygon.reserve(points.size());
    for (const PointF& p : points) polygon.emplace_back(p.x, p.y);
    Gdiplus::SolidBrush fill(ColourOf(brush.argb));
    graphics_->FillPolygon(&fill, polygon.data(), static_cast<INT>(polygon.size()),
                           Gdiplus::FillModeAlternate);
}

void GdiplusCanvas::FillEllipse(const SolidBrush& brush, float x, float y, float w, float h) {
    if (!graphics_ || !(w > 0) || !(h > 0)) return;
    Gdiplus::SolidBrush fill(ColourOf(brush.argb));
    graphics_->FillEllipse(&fill, x, y, w, h);
}

void GdiplusCanvas::FillRectangle(const SolidBrush& brush, float x, float y, float w, float h) {
    if (!graphics_ || !(w > 0) || !(h > 0)) return;
    Gdiplus::SolidBrush fill(ColourOf(brush.argb));
    graphics_->FillRectangle(&fill, x, y, w, h);
}

float GdiplusCanvas::MeasureText(const Font& font, std::string_view text) {
    const GdiplusFont* gdiFont = GdiplusFontOf(font);
    if (!graphics_ || gdiFont == nullptr || text.empty()) return 0;
    const std::wstring wide = WideFromUtf8(text);
    Gdiplus::RectF bounds;
    const Gdiplus::RectF layout(0, 0, 1000, 1000);
    if (graphics_->MeasureString(wide.c_str(), static_cast<INT>(wide.size()), &gdiFont->font(),
                                 layout, nullptr, &bounds) != Gdiplus::Ok) {
        return 0;
    }
    return bounds.Width;
}

void GdiplusCanvas::DrawText(const Font& font, const SolidBrush& brush, std::string_view text,
                             float x, float y) {
    const GdiplusFont* gdiFont = GdiplusFontOf(font);
    if (!graphics_ || gdiFont == nullptr || text.empty()) return;
    const std::wstring wide = WideFromUtf8(text);
    Gdiplus::SolidBrush fill(ColourOf(brush.argb));
    graphics_->DrawString(wide.c_str(), static_cast<INT>(wide.size()), &gdiFont->font(),
                          Gdiplus::PointF(x, y), &fill);
}

std::unique_ptr<Canvas> GdiplusCanvasFactory::CreateCanvas(Surface& target) {
    if (target.empty()) return nullptr;
    auto canvas = std::make_unique<GdiplusCanvas>(target);
    if (!canvas->isActive()) return nullptr;
    return canvas;
}

}  // namespace ostrel
