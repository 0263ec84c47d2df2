#pragma once

class QWidget;

namespace ostrel {

// Moves a dialog or message box over its owner (or the screen while the owner is
// hidden or minimised), kept inside the work area of that screen.
void CentreOverOwner(QWidget& window, QWidget* owner);

}  // namespace ostrel
