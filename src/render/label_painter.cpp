#include "render/label_painter.h"

#include <string>

#include "render/bitmap_digits.h"
#include "render/label_content.h"
#include "render/label_text_drawing.h"
#include "skin/font_cache.h"
#include "skin/skin.h"

namespace ostrel {

void DrawLabel(const LabelElement& label, const MetricStore& store, const SkinConfig& config,
               Surface& frame, Canvas& canvas) {
    const MaxSpeedMode mode = config.maxNetSpeedMode == 1 ? MaxSpeedMode::Sync : MaxSpeedMode::Auto;
    std::string text;
    if (!MakeLabelText(label, store, mode, text)) return;
    if (label.style == LabelStyle::Text) {
        const Font* font = label.font != nullptr ? label.font->font.get() : nullptr;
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
