#pragma once
#include <QEventLoop>
#include <QTimer>

namespace ostrel::test {

// Runs the event loop until `done` returns true or `timeoutMs` passes;
// returns the last answer of `done`.
template <typename Condition>
bool ProcessEventsUntil(Condition done, int timeoutMs) {
    if (done()) return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start(5);
    loop.exec();
    return done();
}

}  // namespace ostrel::test
