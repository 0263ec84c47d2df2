/*
 * Answers questions about the pointer, modifier keys and left button from the X server where it
 * can, and from Qt otherwise. It also reports input changes, one per request: ReportNextChange
 * arms a report, and the next raw event or window event disarms it through Report, which queues
 * OnInputChanged. The application-wide event filter keeps cached readings fresh and notes input
 * that reached the program's own windows.
 */
#include "platform/qt/qt_input.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QSocketNotifier>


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
    pointer_.SetRawInputHandler([this] { Report(); });
}

QtInput::~QtInput() = default;

int QtInput::ReportsChanges() const { return pointer_.Watching() ? 1 : 0; }

bool QtInput::TakeChanges() {
    // Both sources are read and cleared before they are combined; a short-circuit in the return
    // would leave one of them set for the next call.
    const bool raw = pointer_.TakeRawInput();
    const bool window = windowInput_;
    windowInput_ = false;
    return raw || window;
}

void QtInput::ReportNextChange() {
    if (reportAsked_ || changeEvents_ == nullptr || !pointer_.Watching()) return;
    // Set before the drain below, since Report does nothing while no report is asked for.
    reportAsked_ = true;
    pointer_.WantRawInputReports(true);
    if (!notifier_) {
        notifier_ = std::make_unique<QSocketNotifier>(pointer_.Descriptor(), QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { OnSocketReadable(); });
    }
    notifier_->setEnabled(true);
    // What came before the notifier watched: on the socket, or taken in already.
    pointer_.Drain();
    // Harmless if the drain has already reported: reportAsked_ is false by then.
    if (pointer_.RawInputPending()) Report();
}

void QtInput::OnSocketReadable() {
    pointer_.Drain();
    // A broken connection stays readable: it must not spin the loop.
    if (reportAsked_ && !pointer_.Watching()) {
        reportAsked_ = false;
        pointer_.WantRawInputReports(false);
        notifier_->setEnabled(false);
    }
}

// Disarms the request first, so further events cause no more reports until ReportNextChange is
// called again.
void QtInput::Report() {
    if (!reportAsked_) return;
    reportAsked_ = false;
    pointer_.WantRawInputReports(false);
    if (notifier_) notifier_->setEnabled(false);
    // A new request can be met while the earlier call still waits in the event loop; that one call
    // then serves both.
    if (reportQueued_) return;
    reportQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the call, so that OnInputChanged can ask for the next report and have
            // it queued. The receiver is tested again because it may have been removed since.
            reportQueued_ = false;
            if (changeEvents_ != nullptr) changeEvents_->OnInputChanged();
        },
        Qt::QueuedConnection);
}

bool QtInput::eventFilter(QObject* watched, QEvent* event) {
    if (IsInputEvent(event->type())) {
        // The cached reading is dropped, so the next question asks the server again.
        pointer_.Forget();
        // A pointer warped over the window makes no raw event, only these.
        windowInput_ = true;
        Report();
    } else if (event->type() == QEvent::Timer) {
        pointer_.NewPoll();
    }
    return QObject::eventFilter(watched, event);
}

// Returns 0 and leaves `out` untouched when there is an X connection but no answer; Qt's position
// serves only where there is no X connection.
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

// Unlike CursorPosition, this and the two methods below fall back on Qt's state even when an X
// connection exists but gives no answer.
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
