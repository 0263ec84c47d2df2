#pragma once
#include <string_view>

#include "platform/canvas.h"
#include "render/text_shortening.h"
#include "skin/label_element.h"

namespace ostrel {

// Where one line of a font label goes: the text as shortened to the width
// limit, its measured width and the left edge it is drawn from. Sets the
// hint `quality` chooses on the canvas, as the widths are measured with it.
struct PlacedText {
    FittedText fitted;
    int left = 0;
};
PlacedText PlaceLabelText(Canvas& canvas, LabelQuality quality, LabelAlignment alignment, int x,
                          int widthLimit, std::string_view text, const Font& font);

// Draws one line of a font label: measured first so that right and centred
// alignment place it by its width, and shortened with "..." while it is wider
// than `widthLimit` (0: no limit). The hint chosen by `quality` stays set on
// the canvas. Returns 1, or 0 when the label has no font (nothing drawn).
int DrawLabelText(Canvas& canvas, const SolidBrush& brush, LabelQuality quality,
                  LabelAlignment alignment, int x, int y, int widthLimit, std::string_view text,
                  const Font* font);

// Where a text of `width` starts for an element anchored at `x`.
int AlignedLeft(LabelAlignment alignment, int x, int width);

}  // namespace ostrel
