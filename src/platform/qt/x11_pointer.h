#pragma once
#include <chrono>
#include <functional>

#include "platform/qt/x11_desktop.h"

namespace ostrel::x11 {

// A pointer warped by a client (XWarpPointer) makes no raw event, so a
// reading is trusted for less than half a second even while the server is
// silent: the program's check for warps, every 500 ms, reads afresh.
constexpr std::chrono::milliseconds kPointerTrust{450};
// Without raw events a reading answers only the questions asked right after
// it: a poll asks for the pointer, Shift and Ctrl within microseconds.
constexpr std::chrono::milliseconds kPointerReuse{2};

// A connection of the program's own to the server Qt talks to, for the
// pointer polls: Qt reads its connection on a thread of its own, so every
// reply there wakes that thread and then this one; on this connection the
// asking thread reads the reply itself. Without one (no server, or it
// refuses another client) the polls go through Qt's connection.
//
// On it the program also hears the server's raw input events (XInput 2.1 or
// later: raw motion, key and button events on the root window, sent whatever
// window has the pointer and through grabs). While none came, pointer, keys
// and buttons are as last read, and a poll needs no round trip, which costs
// two wake-ups of this process.
class PointerConnection {
public:
    explicit PointerConnection(std::chrono::milliseconds trust = kPointerTrust) : trust_(trust) {}
    ~PointerConnection();
    PointerConnection(const PointerConnection&) = delete;
    PointerConnection& operator=(const PointerConnection&) = delete;

    // As x11::QueryPointer.
    int Query(PointerState& out);
    // For every timer event, a poll or not: the next query goes to the
    // server unless raw events are watched and none came. Takes in the raw
    // events queued so far, so that they never pile up in the server while
    // nothing polls (a minimised program).
    void NewPoll();
    // The next query goes to the server. For a handler of an input event
    // from Qt's connection: the raw event that came with it may not have
    // reached this one yet.
    void Forget() { known_ = false; }

    // Raw input events are watched: the program hears every change of the
    // pointer, the buttons and the keys on this connection.
    bool Watching();
    // The connection's socket, for a notifier; -1 without one.
    int Descriptor() const;
    // Reads what the server sent; whether raw input came since the last call.
    bool TakeRawInput();
    // Raw input came since the last TakeRawInput.
    bool RawInputPending() const { return rawInput_; }
    // Reads what the server sent so far.
    void Drain();
    // Called whenever a read finds raw input, while `wanted` is true. A
    // query's round trip may read events too, which a notifier on the
    // socket then never sees: they are taken in after it while wanted.
    void SetRawInputHandler(std::function<void()> handler) { onRawInput_ = std::move(handler); }
    void WantRawInputReports(bool wanted) { reportWanted_ = wanted; }

private:
    void Connect();
    void WatchRawInput();
    // Takes in the events xcb has queued; with `readSocket` also what the
    // socket holds.
    void TakeEvents(bool readSocket);

    std::chrono::milliseconds trust_;
    bool tried_ = false;
    bool watching_ = false;
    bool known_ = false;  // state_ holds a reading no raw event has outdated
    bool rawInput_ = false;  // raw input came since the last TakeRawInput
    bool reportWanted_ = false;
    std::function<void()> onRawInput_;
    PointerState state_;
    std::chrono::steady_clock::time_point readAt_{};
    xcb_connection_t* own_ = nullptr;
};

}  // namespace ostrel::x11
