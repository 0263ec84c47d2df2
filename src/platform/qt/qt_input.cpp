#include "platform/qt/qt_input.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

#include "platform/qt/x11_desktop.h"

namespace ostrel {
namespace {

// Short enough that a reading never outlives the poll or the event that asked.
constexpr std::chrono::milliseconds kPointerReuse{2};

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
        haveRecent_ = false;
        pointer_.Forget();
    } else if (event->type() == QEvent::Timer) {
        // A new poll, whose questions deserve a new reading too.
        haveRecent_ = false;
        pointer_.Drain();
    }
    return QObject::eventFilter(watched, event);
}

bool QtInput::Pointer(x11::PointerState& out) const {
    const auto now = std::chrono::steady_clock::now();
    if (haveRecent_ && now - readAt_ < kPointerReuse) {
        out = recent_;
        return true;
    }
    haveRecent_ = pointer_.Query(recent_) == 1;
    readAt_ = now;
    out = recent_;
    return haveRecent_;
}

int QtInput::CursorPosition(Point& out) const {
    x11::PointerState state;
    if (Pointer(state)) {
        out = {state.x, state.y};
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
