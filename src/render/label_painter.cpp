/*
 * Draws a label into the frame and works out beforehand which pixels that may touch. Both paths
 * split on the style: font text goes through the canvas, other styles through the bitmap digit
 * functions. LabelBounds places text with the same PlaceLabelText that DrawLabelText uses, so the
 * two must keep getting the same arguments to agree.
 */
#include "render/label_painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "render/bitmap_digits.h"
#include "render/label_content.h"
#include "render/label_text_drawing.h"
#include "render/rect_ops.h"
#include "skin/font_cache.h"
#include "skin/skin.h"

namespace ostrel {
namespace {

// Widths are measured in a box this wide: a text wider than about this is
// not measured whole.
constexpr int kMeasuredWidthLimit = 900;

}  // namespace

Rect LabelBounds(const LabelElement& label, std::string_view text, Canvas& canvas) {
    if (label.style != LabelStyle::Text) {
        return BitmapDigitsBounds(label.alignment, label.x, label.y, text, label.fontStrip,
                                  label.unitImages);
    }
    const Font* font = label.font != nullptr ? label.font->font.get() : nullptr;
    // Without a font DrawLabelText draws nothing either, so the empty rectangle is exact.
    if (font == nullptr) return Rect{};
    const PlacedText placed = PlaceLabelText(canvas, label.quality, label.alignment, label.x,
                                             label.width, text, *font);
    if (placed.fitted.width >= kMeasuredWidthLimit) {
        return ClampedRect(-kRectCoordinateLimit, -kRectCoordinateLimit, kRectCoordinateLimit,
                           kRectCoordinateLimit);
    }
    // The clamp bounds the em size before it becomes an integer. An em of 16 gives a margin of 10:
    // text 50 wide at left 100 and y 20 covers x 90 to 160 and y 10 to 46.
    const int64_t em = static_cast<int64_t>(std::ceil(std::clamp(label.font->emPixelsAtMost, 1.0f, 1e6f)));
    const int64_t before = em / 2 + 2;
    const int64_t left = placed.left;
    return ClampedRect(left - before, int64_t{label.y} - before,
                       left + placed.fitted.width + before, int64_t{label.y} + em * 3 / 2 + 2);
}

void DrawLabel(const LabelElement& label, const MetricStore& store, const SkinConfig& config,
               Surface& frame, Canvas& canvas) {
    // Any setting other than 1 is taken as Auto.
    const MaxSpeedMode mode = config.maxNetSpeedMode == 1 ? MaxSpeedMode::Sync : MaxSpeedMode::Auto;
    std::string text;
    if (!MakeLabelText(label, store, mode, text)) return;
    if (label.style == LabelStyle::Text) {
        const Font* font = label.font != nullptr ? label.font->font.get() : nullptr;
        // `font` may be null here; DrawLabelText checks it.
        DrawLabelText(canvas, label.brush, label.quality, label.alignment, label.x, label.y,
                      label.width, text, font);
    } else if (label.transColor == -1) {
        DrawBitmapDigits(frame, label.alignment, label.x, label.y, text, label.fontStrip,
                         label.unitImages);
    } else {
        DrawBitmapDigitsKeyed(frame, label.unitImages, label.fontStrip, label.alignment, label.x,
                              label.y, text, label.transColor);
    }
}

}  // namespace ostrel
