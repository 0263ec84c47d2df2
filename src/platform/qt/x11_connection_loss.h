#pragma once
#include <functional>

namespace ostrel::x11 {

// Hears of the X server connection breaking. Qt's xcb layer then ends the
// process itself with exit(), from inside the event loop, after a warning
// of its own; so `lost` runs from an exit handler, while every object of
// the program still lives, once, and only when the connection Qt uses
// really is broken. One watch at a time; its destructor ends the watch.
class ConnectionLossWatch {
public:
    explicit ConnectionLossWatch(std::function<void()> lost);
    ~ConnectionLossWatch();
    ConnectionLossWatch(const ConnectionLossWatch&) = delete;
    ConnectionLossWatch& operator=(const ConnectionLossWatch&) = delete;

    // What the exit handler does; callable directly so a test need not exit.
    static void RunIfLost();

private:
    std::function<void()> lost_;
};

}  // namespace ostrel::x11
