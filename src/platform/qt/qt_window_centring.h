#pragma once

class QWidget;

namespace ostrel {

// Whether the owner is on the screen (shown and not minimised).
bool OwnerShown(const QWidget* owner);

// Moves a dialog or message box over its owner, or while the owner is hidden
// or minimised over the screen that holds the pointer, kept inside the work
// area of that screen.
void CentreOverOwner(QWidget& window, QWidget* owner);

}  // namespace ostrel
