#pragma once
#include <array>
#include <string_view>

#include "base/surface.h"
#include "skin/label_element.h"

namespace ostrel {

// A digit strip holds eleven cells of equal width: "0" to "9", then ".".
constexpr int kDigitStripCells = 11;

// The unit image drawn after the digits of `text`: none without a plain image;
// otherwise the image named by a last character "K", "M" or "G" (none when that
// one is absent), else the plain image.
const Surface* ChooseUnitImage(std::string_view text, const UnitImages& units);

// The rectangle DrawBitmapDigits and DrawBitmapDigitsKeyed may change for
// this text; empty without a strip.
Rect BitmapDigitsBounds(LabelAlignment alignment, int x, int y, std::string_view text,
                        const Surface* strip, const UnitImages& units);

// Draws the digits and points of `text` from `strip` cell by cell, then the
// unit image, replacing the frame's pixels (alpha included). Other characters
// take no room. The start is clamped at 0. Returns 1, or 0 without a strip.
int DrawBitmapDigits(Surface& frame, LabelAlignment alignment, int x, int y, std::string_view text,
                     const Surface* strip, const UnitImages& units);

// The same drawn over the frame: pixels of the colour value `keyColor`
// (red + green x 256 + blue x 65536) are left out, all others drawn opaque.
int DrawBitmapDigitsKeyed(Surface& frame, const UnitImages& units, const Surface* strip,
                          LabelAlignment alignment, int x, int y, std::string_view text,
                          int keyColor);

}  // namespace ostrel
