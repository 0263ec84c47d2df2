#pragma once
#include <string>

#include "base/surface.h"
#include "skin/element_header.h"
#include "metrics/function_code.h"

namespace ostrel {

// The frame a button shows; its image holds the three side by side.
enum class ButtonState : int {
    Normal = 0,
    Hover = 1,    // under the cursor
    Pressed = 2,  // the left button held down over it
};

// One accepted [Button] section.
struct ButtonElement : ElementHeader {
    ButtonElement() { kind = ElementKind::Button; }

    FunctionCode function = FunctionCode::SkinChange;  // SkinChange to Exit
    const Surface* image = nullptr;  // belongs to the image cache; none: never drawn nor hit
    int x = 0;
    int y = 0;
    std::string targetSkin;  // the `Skin` key of a SkinChange button, as written
    // The only field that changes once the skin is built: the mouse handling
    // keeps it, and the compositor reads it on every frame.
    ButtonState state = ButtonState::Normal;
};

}  // namespace ostrel
