#include "shell/button_state.h"

#include "platform/input.h"
#include "platform/main_window.h"
#include "base/surface.h"

namespace ostrel {
namespace {

bool Holds(const ButtonElement& button, const Rect& window, Point cursor) {
    const Surface* image = button.image;
    if (image == nullptr || image->empty()) return false;
    const int left = window.left + button.x;
    const int top = window.top + button.y;
    return cursor.x >= left && cursor.x < left + image->width / 3 && cursor.y >= top &&
           cursor.y < top + image->height;
}

}  // namespace

ButtonElement* ButtonUnderCursor(std::span<ButtonElement> buttons, const MainWindow& window,
                                 const Input& input) {
    if (buttons.empty()) return nullptr;
    Point cursor;
    Rect rect;
    if (!input.CursorPosition(cursor) || !window.ScreenRect(rect)) return nullptr;
    for (ButtonElement& button : buttons) {
        if (Holds(button, rect, cursor)) return &button;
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
