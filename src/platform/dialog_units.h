#pragma once
#include "platform/dialogs.h"
#include "base/geometry.h"

namespace ostrel {

// Dialog units scale with the dialog's font: a horizontal unit is a quarter of the
// font's average character width, a vertical unit an eighth of its height.
struct DialogBaseUnits {
    int x = 0;  // average character width, pixels
    int y = 0;  // character height, pixels
};

// The average width is taken over the 52 letters A-Z and a-z, rounded to nearest,
// as the desktops that defined dialog units measure it.
DialogBaseUnits BaseUnitsFromFont(int widthOfAllLetters, int height);

// Position and size are scaled each on its own, rounding to nearest, so a control
// keeps the size its template gives wherever it sits.
Rect DialogUnitsToPixels(Point at, Size size, DialogBaseUnits units);
Size DialogSizeToPixels(Size size, DialogBaseUnits units);

// The state a dialog procedure starts from: every control of the template in
// template order, at its pixel rectangle, with its template text and enabled.
DialogState MakeDialogState(const DialogTemplate& dialog, DialogBaseUnits units);

}  // namespace ostrel
