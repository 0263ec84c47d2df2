/*
 * Draws label text from images, one strip cell for each digit or point, then an optional unit
 * image. Both drawing functions hand DrawDigits their own way of copying, and it walks the text
 * once from left to right. BitmapDigitsBounds shares the unit choice and the start with it, so a
 * change to the layout must keep the two in step.
 */
#include "render/bitmap_digits.h"

#include <algorithm>
#include <functional>

#include "render/label_text_drawing.h"
#include "render/rect_ops.h"
#include "skin/element_rules.h"

namespace ostrel {
namespace {

constexpr int kPointCell = 10;

// The strip cell of a character, or -1 for one that the strip does not hold.
int CellOf(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c == '.') return kPointCell;
    return -1;
}

// The total width of the cells and the unit image.
int DigitsWidth(std::string_view text, const Surface& strip, const Surface* unit) {
    int cells = 0;
    for (char c : text) cells += CellOf(c) >= 0 ? 1 : 0;
    // The division drops surplus columns: a strip 115 wide has cells of 10, so "12.5K" with a unit
    // image 8 wide takes 4 * 10 + 8 = 48.
    return cells * (strip.width / kDigitStripCells) + (unit != nullptr ? unit->width : 0);
}

// Where the first cell goes; never left of the frame.
int DigitsLeft(LabelAlignment alignment, int x, std::string_view text, const Surface& strip,
               const Surface* unit) {
    const int left = AlignedLeft(alignment, x, DigitsWidth(text, strip, unit));
    // A start of -18 becomes 0, which moves the whole text right instead of cutting its first
    // digits.
    return left < 0 ? 0 : left;
}

using CopyFn = std::function<void(Point at, const Surface& source, const Rect& from)>;

int DrawDigits(const CopyFn& copy, LabelAlignment alignment, int x, int y, std::string_view text,
               const Surface* strip, const UnitImages& units) {
    if (strip == nullptr) return 0;
    const Surface* unit = ChooseUnitImage(text, units);
    const int cellWidth = strip->width / kDigitStripCells;
    const int cellHeight = strip->height;
    int left = DigitsLeft(alignment, x, text, *strip, unit);
    for (char c : text) {
        const int cell = CellOf(c);
        // Skipped without moving left, so the "K" that chose the unit image leaves no gap before
        // it.
        if (cell < 0) continue;
        // With cells of 10, "7" copies the columns from 70 up to but not including 80.
        copy({left, y}, *strip, Rect{cell * cellWidth, 0, (cell + 1) * cellWidth, cellHeight});
        left += cellWidth;
    }
    if (unit != nullptr) copy({left, y}, *unit, Rect{0, 0, unit->width, unit->height});
    return 1;
}

}  // namespace

const Surface* ChooseUnitImage(std::string_view text, const UnitImages& units) {
    if (units[kUnitImagePlain] == nullptr) return nullptr;
    // back() must not be called on an empty view; the null character leads to the plain image.
    const char last = text.empty() ? '\0' : text.back();
    switch (last) {
        case 'K':
            return units[kUnitImageK];
        case 'M':
            return units[kUnitImageM];
        case 'G':
            return units[kUnitImageG];
        default:
            return units[kUnitImagePlain];
    }
}

Rect BitmapDigitsBounds(LabelAlignment alignment, int x, int y, std::string_view text,
                        const Surface* strip, const UnitImages& units) {
    if (strip == nullptr) return Rect{};
    const Surface* unit = ChooseUnitImage(text, units);
    const int left = DigitsLeft(alignment, x, text, *strip, unit);
    // Strip and unit image share the top y, so the taller one sets the bottom.
    const int height = std::max(strip->height, unit != nullptr ? unit->height : 0);
    // Added in 64 bits, since a position near the int limit would overflow before ClampedRect sees
    // it.
    return ClampedRect(left, y, int64_t{left} + DigitsWidth(text, *strip, unit),
                       int64_t{y} + height);
}

int DrawBitmapDigits(Surface& frame, LabelAlignment alignment, int x, int y, std::string_view text,
                     const Surface* strip, const UnitImages& units) {
    const CopyFn copy = [&](Point at, const Surface& source, const Rect& from) {
        CopySurface(frame, at, source, from);
    };
    return DrawDigits(copy, alignment, x, y, text, strip, units);
}

int DrawBitmapDigitsKeyed(Surface& frame, const UnitImages& units, const Surface* strip,
                          LabelAlignment alignment, int x, int y, std::string_view text,
                          int keyColor) {
    // Made once for the whole text; the copy function holds it by reference, which is fine as
    // DrawDigits uses it only during the call.
    const uint32_t key = MakeArgb(keyColor, 255);
    const CopyFn copy = [&](Point at, const Surface& source, const Rect& from) {
        CopySurfaceKeyed(frame, at, source, from, key);
    };
    return DrawDigits(copy, alignment, x, y, text, strip, units);
}

}  // namespace ostrel
