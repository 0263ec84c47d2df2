/*
 * Places a window over its owner, or over a screen when the owner is not shown, and leaves it
 * where it is if no screen exists.
 */
#include "platform/qt/qt_window_centring.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/window_centring.h"

namespace ostrel {

namespace {

// QRect's right() is left + width - 1, so a 1920 wide screen at 0 gives 1919, and adding one makes
// the edge exclusive.
Rect FromQRect(const QRect& r) { return Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

}  // namespace

bool OwnerShown(const QWidget* owner) {
    return owner && owner->isVisible() && !owner->isMinimized();
}

void CentreOverOwner(QWidget& window, QWidget* owner) {
    const bool ownerShown = OwnerShown(owner);
    // Without a window to stand over, the user looks where the pointer is.
    QScreen* screen = ownerShown ? owner->screen() : QGuiApplication::screenAt(QCursor::pos());
    // screenAt() returns null when the pointer lies on no screen.
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const Rect reference = FromQRect(ownerShown ? owner->frameGeometry() : screen->geometry());
    const QSize size = window.frameGeometry().size();
    const Point at = CentredPosition(reference, Size{size.width(), size.height()},
                                     FromQRect(screen->availableGeometry()));
    window.move(at.x, at.y);
}

}  // namespace ostrel
