#pragma once
#include <deque>
#include <map>

#include "platform/timers.h"

namespace ostrel::test {

// Timers that fire only when a test says so, and a command queue a test
// drains explicitly, in posting order.
class FakeTimers : public Timers {
public:
    void SetEvents(TimerEvents* events) override { events_ = events; }
    int StartTimer(int timerId, int intervalMs) override;
    void StopTimer(int timerId) override { running.erase(timerId); }
    void PostCommand(int commandId) override { posted.push_back(commandId); }
    // Delivers the queue, including what is posted meanwhile, until it is
    // empty or Quit was called; returns the exit code given to Quit, or 0.
    int Run() override;
    void Quit(int exitCode) override;

    // Fires timer `timerId` once if it runs; 1 when it fired.
    int Fire(int timerId);
    // Delivers the commands posted so far, and those they post, in order;
    // returns how many were delivered.
    int DeliverPosted();
    bool IsRunning(int timerId) const { return running.count(timerId) != 0; }

    std::map<int, int> running;  // timer id -> interval in milliseconds
    std::deque<int> posted;
    bool quitRequested = false;
    int exitCode = 0;
    bool startSucceeds = true;

private:
    TimerEvents* events_ = nullptr;
};

}  // namespace ostrel::test
