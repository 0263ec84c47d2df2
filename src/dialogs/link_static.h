#pragma once
#include "platform/dialogs.h"

namespace ostrel {

// Link text colours: blue normally, red and underlined under the pointer.
inline constexpr int kLinkColour = 224 * 65536;  // RGB(0, 0, 224)
inline constexpr int kLinkHoverColour = 224;     // RGB(224, 0, 0)

// A static text made clickable: hand cursor, hover colours, and a click that opens
// an address. Each dialog keeps its own, so every opening starts unhovered.
struct LinkStatic {
    int controlId = kNoControlId;
    bool hovered = false;
};

// Gives the link control its hand cursor and its plain look.
void SetUpLink(DialogState& dialog, LinkStatic& link);
void LinkPointerOver(DialogState& dialog, LinkStatic& link, bool over);

}  // namespace ostrel
