#pragma once
#include "base/surface.h"
#include "skin/button_element.h"

namespace ostrel {

// The frame of the button's state (a third of its image's width, side by
// side: normal, hover, pressed) copied to its corner, replacing every pixel
// of its rectangle, so a state change needs nothing under it redrawn. A
// button without image, or in a state its image has no frame for, is not
// drawn.
void DrawButton(Surface& frame, const ButtonElement& button);

// The rectangle DrawButton writes in, not clipped to the frame; empty for a
// button that is never drawn.
Rect ButtonRect(const ButtonElement& button);

}  // namespace ostrel
