/*
 * Converts dialog templates from font-relative units to pixels and builds the starting state of a
 * dialog from them. Everything goes through one rounding helper, with divisor 4 across and 8 down.
 */
#include "platform/dialog_units.h"

#include <cstdint>

namespace ostrel {

namespace {

// value * numerator / denominator rounded half away from zero.
int ScaleRounded(int value, int numerator, int denominator) {
    if (denominator == 0) return 0;
    // Widened first, so the product of two ints cannot overflow.
    const int64_t product = static_cast<int64_t>(value) * numerator;
    const int64_t half = denominator / 2;
    // Integer division drops the fraction, so half the divisor is added away from zero first: 6 /
    // 4 becomes 8 / 4 = 2, and -6 / 4 becomes -2.
    const int64_t rounded =
        product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(rounded);
}

}  // namespace

DialogBaseUnits BaseUnitsFromFont(int widthOfAllLetters, int height) {
    // Halving with the added one rounds to nearest: 350 / 26 is 13, and (13 + 1) / 2 gives 7.
    return DialogBaseUnits{(widthOfAllLetters / 26 + 1) / 2, height};
}

Rect DialogUnitsToPixels(Point at, Size size, DialogBaseUnits units) {
    const int left = ScaleRounded(at.x, units.x, 4);
    const int top = ScaleRounded(at.y, units.y, 8);
    const Size pixels = DialogSizeToPixels(size, units);
    return Rect{left, top, left + pixels.width, top + pixels.height};
}

Size DialogSizeToPixels(Size size, DialogBaseUnits units) {
    return Size{ScaleRounded(size.width, units.x, 4), ScaleRounded(size.height, units.y, 8)};
}

DialogState MakeDialogState(const DialogTemplate& dialog, DialogBaseUnits units) {
    DialogState state;
    state.clientSize = DialogSizeToPixels(dialog.size, units);
    state.controls.reserve(dialog.controls.size());
    for (const DialogControl& control : dialog.controls) {
        ControlState c;
        c.id = control.id;
        c.kind = control.kind;
        c.rect = DialogUnitsToPixels(control.at, control.size, units);
        c.text = control.text;
        state.controls.push_back(std::move(c));
    }
    return state;
}

}  // namespace ostrel
