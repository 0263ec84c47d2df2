/*
 * Converts between device pixels and Qt's device-independent ones, one screen at a time. Both
 * directions pick a screen, then scale the offset from its top-left corner. A point goes by the
 * screen whose device pixels contain it, a rectangle by the largest logical overlap. Without an
 * application or a screen the input comes back unchanged.
 */
#include "platform/qt/qt_native_pixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace ostrel {
namespace {

QRect NativeGeometry(const QScreen& screen) {
    const QRect g = screen.geometry();
    const qreal ratio = screen.devicePixelRatio();
    // Only the size is scaled: 1280x720 at (1920, 0) with ratio 1.5 becomes 1920x1080 at the same
    // corner.
    return QRect(g.topLeft(), QSize(static_cast<int>(std::lround(g.width() * ratio)),
                                    static_cast<int>(std::lround(g.height() * ratio))));
}

// The screen that holds the device pixel, else the primary one.
const QScreen* ScreenOfNative(QPoint native) {
    if (qGuiApp == nullptr) return nullptr;
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (NativeGeometry(*screen).contains(native)) return screen;
    }
    return QGuiApplication::primaryScreen();
}

// The screen that holds most of the rectangle, else the primary one.
const QScreen* ScreenOfLogical(const QRect& logical) {
    if (qGuiApp == nullptr) return nullptr;
    const QScreen* best = QGuiApplication::primaryScreen();
    long long bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect overlap = logical & screen->geometry();
        const long long area = overlap.isEmpty() ? 0 : 1LL * overlap.width() * overlap.height();
        // On a tie the screen listed first stays, and without overlap the primary one does.
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace

QPoint LogicalFromNative(QPoint native) {
    const QScreen* screen = ScreenOfNative(native);
    if (screen == nullptr) return native;
    const qreal ratio = screen->devicePixelRatio();
    // With the corner at x 1920 and ratio 2, native x 1925 gives floor(5 / 2) = 2, so 1922.
    const QPoint origin = screen->geometry().topLeft();
    // Rounding down keeps every device pixel of a logical one on that one.
    return origin + QPoint(static_cast<int>(std::floor((native.x() - origin.x()) / ratio)),
                           static_cast<int>(std::floor((native.y() - origin.y()) / ratio)));
}

QRect NativeFromLogical(const QRect& logical) {
    const QScreen* screen = ScreenOfLogical(logical);
    if (screen == nullptr) return logical;
    const qreal ratio = screen->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    const auto scale = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    const QPoint topLeft =
        origin + QPoint(scale(logical.left() - origin.x()), scale(logical.top() - origin.y()));
    // The size is scaled by itself, not taken from rounded edges, so it does not vary with
    // position: at ratio 1.5 a width of 101 always becomes 152.
    return QRect(topLeft, QSize(scale(logical.width()), scale(logical.height())));
}

}  // namespace ostrel
