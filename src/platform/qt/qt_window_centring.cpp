#include "platform/qt/qt_window_centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/window_centring.h"

namespace ostrel {

namespace {

Rect FromQRect(const QRect& r) { return Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

}  // namespace

void CentreOverOwner(QWidget& window, QWidget* owner) {
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const bool ownerShown = owner && owner->isVisible() && !owner->isMinimized();
    const Rect reference = FromQRect(ownerShown ? owner->frameGeometry() : screen->geometry());
    const QSize size = window.frameGeometry().size();
    const Point at = CentredPosition(reference, Size{size.width(), size.height()},
                                     FromQRect(screen->availableGeometry()));
    window.move(at.x, at.y);
}

}  // namespace ostrel
