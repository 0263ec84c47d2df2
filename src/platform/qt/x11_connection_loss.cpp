#include "platform/qt/x11_connection_loss.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <utility>

#include "platform/qt/x11_desktop.h"

namespace ostrel::x11 {
namespace {

ConnectionLossWatch* g_watch = nullptr;

void AtExit() { ConnectionLossWatch::RunIfLost(); }

}  // namespace

ConnectionLossWatch::ConnectionLossWatch(std::function<void()> lost) : lost_(std::move(lost)) {
    static const bool registered = std::atexit(AtExit) == 0;
    (void)registered;
    g_watch = this;
}

ConnectionLossWatch::~ConnectionLossWatch() {
    if (g_watch == this) g_watch = nullptr;
}

void ConnectionLossWatch::RunIfLost() {
    ConnectionLossWatch* watch = g_watch;
    if (watch == nullptr || !watch->lost_) return;
    xcb_connection_t* c = Connection();
    if (c == nullptr || xcb_connection_has_error(c) == 0) return;
    g_watch = nullptr;  // once, even if `lost` exits again
    watch->lost_();
}

}  // namespace ostrel::x11
