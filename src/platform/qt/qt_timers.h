#pragma once
#include <map>

#include <QObject>

#include "platform/timers.h"

namespace ostrel {

// Timers and posted commands on Qt's event loop of the UI thread.
class QtTimers : public QObject, public Timers {
public:
    QtTimers() = default;
    ~QtTimers() override;

    void SetEvents(TimerEvents* events) override { events_ = events; }
    int StartTimer(int timerId, int intervalMs) override;
    void StopTimer(int timerId) override;
    void PostCommand(int commandId) override;
    int Run() override;
    void Quit(int exitCode) override;

protected:
    void timerEvent(QTimerEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    TimerEvents* events_ = nullptr;
    std::map<int, int> qtIds_;  // program's timer id -> Qt's
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace ostrel
