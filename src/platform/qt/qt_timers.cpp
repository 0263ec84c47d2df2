#include "platform/qt/qt_timers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimerEvent>

namespace ostrel {
namespace {

const QEvent::Type kCommandEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

class CommandEvent : public QEvent {
public:
    explicit CommandEvent(int id) : QEvent(kCommandEventType), commandId(id) {}
    const int commandId;
};

}  // namespace

QtTimers::~QtTimers() {
    for (const auto& [id, qtId] : qtIds_) killTimer(qtId);
}

int QtTimers::StartTimer(int timerId, int intervalMs) {
    if (intervalMs <= 0) return 0;
    StopTimer(timerId);
    // Precise: the sampling rhythm of four ticks a second must not drift.
    const int qtId = startTimer(intervalMs, Qt::PreciseTimer);
    if (qtId == 0) return 0;
    qtIds_[timerId] = qtId;
    return 1;
}

void QtTimers::StopTimer(int timerId) {
    const auto it = qtIds_.find(timerId);
    if (it == qtIds_.end()) return;
    killTimer(it->second);
    qtIds_.erase(it);
}

void QtTimers::PostCommand(int commandId) {
    // Posted events of one priority are delivered first in, first out,
    // also from inside modal loops.
    QCoreApplication::postEvent(this, new CommandEvent(commandId));
}

int QtTimers::Run() {
    if (quitRequested_) return exitCode_;
    // The loop ends only through Quit: closing a message box while the
    // main window is hidden must not end the program.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        app->setQuitOnLastWindowClosed(false);
    }
    return QCoreApplication::exec();
}

void QtTimers::Quit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
    QCoreApplication::exit(exitCode);
}

void QtTimers::timerEvent(QTimerEvent* event) {
    for (const auto& [id, qtId] : qtIds_) {
        if (qtId == event->timerId()) {
            if (events_) events_->OnTimer(id);
            return;
        }
    }
}

void QtTimers::customEvent(QEvent* event) {
    if (event->type() != kCommandEventType) return;
    // A command after Quit would act on a program that is shutting down.
    if (quitRequested_) return;
    if (events_) events_->OnCommand(static_cast<CommandEvent*>(event)->commandId);
}

}  // namespace ostrel
