#include "platform/qt/qt_screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace ostrel {
namespace {

Rect FromQRect(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }

long long Area(const QRect& r) {
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

}  // namespace

int QtScreens::MonitorAndWorkArea(const Rect& window, Rect* monitor, Rect* workArea) const {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return 0;
    // A window without size yet belongs to the monitor under its corner.
    const QRect area(window.left, window.top, window.width() > 0 ? window.width() : 1,
                     window.height() > 0 ? window.height() : 1);
    QScreen* best = nullptr;
    long long bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const long long overlap = Area(area & screen->geometry());
        if (overlap > bestArea) {
            best = screen;
            bestArea = overlap;
        }
    }
    // Off every monitor: the whole desktop, with the primary work area.
    const QRect monitorRect = best ? best->geometry() : primary->virtualGeometry();
    const QRect workRect = best ? best->availableGeometry() : primary->availableGeometry();
    if (monitor != nullptr) *monitor = FromQRect(monitorRect);
    if (workArea != nullptr) *workArea = FromQRect(workRect);
    return 1;
}

}  // namespace ostrel
