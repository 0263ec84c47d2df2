/*
 * Copies one of three side-by-side images into the frame, chosen by the button's state. ButtonRect
 * and DrawButton work out the same corner and size separately, so they must change together.
 */
#include "render/button_painter.h"

namespace ostrel {
namespace {

constexpr int kButtonFrames = 3;

}  // namespace

Rect ButtonRect(const ButtonElement& button) {
    if (button.image == nullptr || button.image->empty()) return Rect{};
    const int w = button.image->width / kButtonFrames;
    return Rect{button.x, button.y, button.x + w, button.y + button.image->height};
}

void DrawButton(Surface& frame, const ButtonElement& button) {
    if (button.image == nullptr || button.image->empty()) return;
    const int state = static_cast<int>(button.state);
    // Another state would select columns outside the image.
    if (state < 0 || state >= kButtonFrames) return;
    // An image 100 wide gives frames of 33, and its last column is not used.
    const int w = button.image->width / kButtonFrames;
    CopySurface(frame, Point{button.x, button.y}, *button.image,
                Rect{state * w, 0, state * w + w, button.image->height});
}

}  // namespace ostrel
