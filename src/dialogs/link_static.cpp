/*
 * Derives a link control's colour and underline from its hovered flag, which setup and pointer
 * changes set before they refresh the look.
 */
#include "dialogs/link_static.h"

namespace ostrel {

namespace {

void ShowLinkState(DialogState& dialog, const LinkStatic& link) {
    ControlState* control = dialog.Find(link.controlId);
    // When the dialog lacks the control, only the flag changes.
    if (!control) return;
    control->textColour = link.hovered ? kLinkHoverColour : kLinkColour;
    control->underline = link.hovered;
}

}  // namespace

void SetUpLink(DialogState& dialog, LinkStatic& link) {
    link.hovered = false;
    if (ControlState* control = dialog.Find(link.controlId)) control->handCursor = true;
    ShowLinkState(dialog, link);
}

void LinkPointerOver(DialogState& dialog, LinkStatic& link, bool over) {
    link.hovered = over;
    ShowLinkState(dialog, link);
}

}  // namespace ostrel
