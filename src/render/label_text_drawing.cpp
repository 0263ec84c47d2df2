/*
 * Places and draws font text on a canvas. PlaceLabelText shortens the text to its width limit and
 * aligns what remains, and DrawLabelText draws that result, so measuring and drawing share one
 * path.
 */
#include "render/label_text_drawing.h"

#include "render/label_content.h"
#include "base/utf8_text.h"

namespace ostrel {
namespace {

TextRenderingHint HintFor(LabelQuality quality) {
    switch (quality) {
        case LabelQuality::Antialiased:
            return TextRenderingHint::AntiAlias;
        case LabelQuality::NonAntialiased:
            return TextRenderingHint::SingleBitPerPixelGridFit;
        case LabelQuality::Default:
            break;
    }
    return TextRenderingHint::SystemDefault;
}

}  // namespace

// `x` is the left edge, the right edge or the middle. For x 100 and width 51 the left is 100, 49
// or 75, the half being rounded down.
int AlignedLeft(LabelAlignment alignment, int x, int width) {
    switch (alignment) {
        case LabelAlignment::Right:
            return x - width;
        case LabelAlignment::Center:
            return x - width / 2;
        case LabelAlignment::Left:
            break;
    }
    return x;
}

PlacedText PlaceLabelText(Canvas& canvas, LabelQuality quality, LabelAlignment alignment, int x,
                          int widthLimit, std::string_view text, const Font& font) {
    // Set before measuring, since the hint can change glyph widths. It stays on the canvas, so
    // DrawLabelText draws under the hint it measured with.
    canvas.SetTextRenderingHint(HintFor(quality));
    PlacedText placed;
    placed.fitted = ShortenToWidth(
        Utf8Prefix(text, kLabelTextMaxBytes), widthLimit,
        [&](std::string_view t) { return static_cast<int>(canvas.MeasureText(font, t)); });
    // Aligned by the width after shortening, so cut text still ends at `x` when right-aligned.
    placed.left = AlignedLeft(alignment, x, placed.fitted.width);
    return placed;
}

int DrawLabelText(Canvas& canvas, const SolidBrush& brush, LabelQuality quality,
                  LabelAlignment alignment, int x, int y, int widthLimit, std::string_view text,
                  const Font* font) {
    if (font == nullptr) return 0;
    const PlacedText placed = PlaceLabelText(canvas, quality, alignment, x, widthLimit, text, *font);
    canvas.DrawText(*font, brush, placed.fitted.text, static_cast<float>(placed.left),
                    static_cast<float>(y));
    return 1;
}

}  // namespace ostrel
