#pragma once

namespace ostrel {

// Timer ticks and posted commands, delivered on the UI thread.
class TimerEvents {
public:
    virtual ~TimerEvents() = default;
    virtual void OnTimer(int timerId) = 0;
    virtual void OnCommand(int commandId) = 0;
};

// The program's event loop: the two window timers (ids 1 and 2) and the queue
// of posted command ids. Everything is delivered on the one UI thread, after
// the call that posted it has returned, in the order posted; modal loops
// (menus, dialogs, message boxes) keep delivering.
class Timers {
public:
    virtual ~Timers() = default;

    virtual void SetEvents(TimerEvents* events) = 0;

    // Starts timer `timerId` firing every `intervalMs` milliseconds; starting
    // a running timer restarts it with the new interval. 1, or 0 on failure.
    virtual int StartTimer(int timerId, int intervalMs) = 0;
    virtual void StopTimer(int timerId) = 0;

    // Queues a command for delivery after everything posted before it.
    virtual void PostCommand(int commandId) = 0;

    // Runs the loop until Quit; returns the exit code given to Quit.
    virtual int Run() = 0;
    // Ends the loop once the current event has been handled.
    virtual void Quit(int exitCode) = 0;
};

}  // namespace ostrel
