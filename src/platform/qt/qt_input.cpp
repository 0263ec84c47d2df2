#include "platform/qt/qt_input.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

#include "platform/qt/qt_native_pixels.h"
#include "platform/qt/x11_desktop.h"

namespace ostrel {
namespace {

// Input events say the state may have moved on since the last reading.
bool IsInputEvent(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Enter:
        case QEvent::Leave:
            return true;
        default:
            return false;
    }
}

}  // namespace

QtInput::QtInput(std::chrono::milliseconds trust) : pointer_(trust) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool QtInput::eventFilter(QObject* watched, QEvent* event) {
    if (IsInputEvent(event->type())) {
        pointer_.Forget();
    } else if (event->type() == QEvent::Timer) {
        pointer_.NewPoll();
    }
    return QObject::eventFilter(watched, event);
}

int QtInput::CursorPosition(Point& out) const {
    x11::PointerState state;
    if (Pointer(state)) {
        // The server answers in device pixels; the window, the screens and
        // the menus count Qt's device-independent ones.
        const QPoint p = LogicalFromNative(QPoint(state.x, state.y));
        out = {p.x(), p.y()};
        return 1;
    }
    if (x11::Connection() != nullptr) return 0;  // the server did not answer
    const QPoint p = QCursor::pos();
    out = {p.x(), p.y()};
    return 1;
}

bool QtInput::IsShiftDown() const {
    x11::PointerState state;
    if (Pointer(state)) return x11::HasShift(state);
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool QtInput::IsCtrlDown() const {
    x11::PointerState state;
    if (Pointer(state)) return x11::HasCtrl(state);
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

bool QtInput::IsLeftButtonDown() const {
    x11::PointerState state;
    if (Pointer(state)) return x11::HasLeftButton(state);
    return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
}

bool QtInput::IsPopupMenuOpen() const { return QApplication::activePopupWidget() != nullptr; }

}  // namespace ostrel
