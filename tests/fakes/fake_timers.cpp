#include "fakes/fake_timers.h"

namespace ostrel::test {

int FakeTimers::StartTimer(int timerId, int intervalMs) {
    if (!startSucceeds || intervalMs <= 0) return 0;
    running[timerId] = intervalMs;
    return 1;
}

void FakeTimers::Quit(int code) {
    quitRequested = true;
    exitCode = code;
}

int FakeTimers::Run() {
    DeliverPosted();
    return exitCode;
}

int FakeTimers::Fire(int timerId) {
    if (!IsRunning(timerId) || events_ == nullptr) return 0;
    events_->OnTimer(timerId);
    return 1;
}

int FakeTimers::DeliverPosted() {
    int delivered = 0;
    while (!posted.empty() && !quitRequested) {
        const int command = posted.front();
        posted.pop_front();
        if (events_ != nullptr) events_->OnCommand(command);
        ++delivered;
    }
    return delivered;
}

}  // namespace ostrel::test
