#pragma once
#include <windows.h>

namespace ostrel {

// Delivers this thread's messages until `done` or `timeoutMs` have passed (five seconds by
// default: a loaded machine is slow, a hang is not); whether `done` came true.
template <typename Done>
bool PumpUntil(Done done, ULONGLONG timeoutMs = 5000) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    MSG message;
    while (!done() && GetTickCount64() < deadline) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        if (!done()) MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return done();
}

}  // namespace ostrel
