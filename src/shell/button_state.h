#pragma once
#include <span>

#include "skin/button_element.h"

namespace ostrel {

class Input;
class MainWindow;

// The first of `buttons` (the skin's, in its order; empty without a skin)
// whose area holds the cursor, or null. A button covers one frame of its
// image, a third of the image's width, from its position in the window; the
// left and top edges are inside, the right and bottom ones outside. A button
// without a usable image is never hit. Null too when the cursor or the
// window's place cannot be read.
ButtonElement* ButtonUnderCursor(std::span<ButtonElement> buttons, const MainWindow& window,
                                 const Input& input);

// Every button's state afresh: the one under the cursor is pressed while the
// left mouse button is down and hovered otherwise, the others are normal; no
// button is hovered or pressed while clicks pass through the window. 1 when
// any state changed, so the caller draws the buttons again.
int UpdateButtonStates(std::span<ButtonElement> buttons, const MainWindow& window,
                       const Input& input);

}  // namespace ostrel
