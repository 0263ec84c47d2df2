#include "shell/button_state.h"

#include "base/surface.h"
#include "platform/input.h"
#include "platform/main_window.h"

namespace ostrel {
namespace {

// `at` is the frame pixel under the cursor: the skin's own pixels, whatever
// size the window is shown at.
bool Holds(const ButtonElement& button, Point at) {
    const Surface* image = button.image;
    if (image == nullptr || image->empty()) return false;
    return at.x >= button.x && at.x < button.x + image->width / 3 && at.y >= button.y &&
           at.y < button.y + image->height;
}

}  // namespace

ButtonElement* ButtonUnderCursor(std::span<ButtonElement> buttons, const MainWindow& window,
                                 const Input& input) {
    if (buttons.empty()) return nullptr;
    Point cursor;
    Point at;
    if (!input.CursorPosition(cursor) || !window.FramePoint(cursor, at)) return nullptr;
    for (ButtonElement& button : buttons) {
        if (Holds(button, at)) return &button;
    }
    return nullptr;
}

int UpdateButtonStates(std::span<ButtonElement> buttons, const MainWindow& window,
                       const Input& input) {
    const ButtonElement* hit = ButtonUnderCursor(buttons, window, input);
    // Asked of the window system only when it matters: a button is hit.
    const bool clickThrough = hit != nullptr && window.IsClickThrough();
    const ButtonState active = input.IsLeftButtonDown() ? ButtonState::Pressed : ButtonState::Hover;
    int changed = 0;
    for (ButtonElement& button : buttons) {
        const ButtonState state = (&button == hit && !clickThrough) ? active : ButtonState::Normal;
        if (state != button.state) changed = 1;
        button.state = state;
    }
    return changed;
}

}  // namespace ostrel
