#pragma once
#include <windows.h>

namespace ostrel {

// Delivers this thread's messages until `done` or five seconds have passed (a loaded machine is
// slow, a hang is not); whether `done` came true.
template <typename Done>
bool PumpUntil(Done done) {
    const ULONGLONG deadline = GetTickCount64() + 5000;
    MSG message;
    while (!done() && GetTickCount64() < deadline) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        if (!done()) MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return done();
}

}  // namespace ostrel
