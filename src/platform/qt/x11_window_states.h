#pragma once
#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace ostrel::x11 {

// The states of one top-level window that Qt does not keep for us, written
// to and read back from the server for a given native window. Qt may give
// the program's widget a new native window at any show, so the caller
// applies them again to each new one. Without a server every call does
// nothing and every query answers "unknown".
class WindowStates {
public:
    WindowStates();

    bool HasServer() const { return connection_ != nullptr; }

    // The window manager states the program keeps on its window.
    struct NetStates {
        bool skipTaskbar = false;
        bool skipPager = false;
        bool above = false;
        bool below = false;
        bool operator==(const NetStates&) const = default;
    };
    // Puts `wanted` on the window and takes off those of the four it does
    // not want, keeping every other state. An unmapped window gets them in
    // its property, which the window manager reads when it takes the window
    // on and Qt keeps when it writes its own; the window manager of a mapped
    // window is asked instead. `mapRequested` says a map may be on its way,
    // so the window manager is asked too, in case it takes the window on
    // before it sees the property.
    void SetNetStates(uint32_t window, const NetStates& wanted, bool mapRequested) const;
    // 1 and the states the window carries now, or 0 when they cannot be read.
    int ReadNetStates(uint32_t window, NetStates& out) const;

    // Mouse input passes through the whole window while on: its input shape
    // is empty. Off gives back the default input shape, which follows the
    // window's size and leaves the holes of its bounding shape.
    void SetInputPassThrough(uint32_t window, bool on) const;
    // 1 when the input shape is empty, 0 when it is not, -1 when the server
    // cannot tell (no server, no shape extension, no such window).
    int InputPassesThrough(uint32_t window) const;

    // Whether an xcb event says `window` has just been mapped: the window
    // manager has taken it on and now follows changes of its shapes.
    static bool IsMapOf(const void* xcbGenericEvent, uint32_t window);

private:
    bool MappedNow(uint32_t window) const;
    bool ReadAtoms(uint32_t window, std::vector<uint32_t>& atoms) const;
    void AskWindowManager(uint32_t window, uint32_t action, uint32_t first, uint32_t second) const;

    xcb_connection_t* connection_ = nullptr;
    uint32_t root_ = 0;
    bool hasShape_ = false;
    uint32_t wmState_ = 0;
    uint32_t skipTaskbar_ = 0;
    uint32_t skipPager_ = 0;
    uint32_t above_ = 0;
    uint32_t below_ = 0;
};

}  // namespace ostrel::x11
