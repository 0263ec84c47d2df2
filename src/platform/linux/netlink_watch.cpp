/*
 * Tells whether the kernel has sent a notification since the last look, without blocking. Changed
 * calls Live, which creates and binds the socket on the first call, then empties the queue. After
 * a failure socket_ stays -1 while tried_ stays true, so Changed answers true from then on.
 */
#include "platform/linux/netlink_watch.h"

#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace ostrel {

NetlinkWatch::~NetlinkWatch() {
    if (socket_ >= 0) close(socket_);
}

bool NetlinkWatch::Live() {
    if (!tried_) {
        tried_ = true;
        socket_ = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
        if (socket_ < 0) return false;
        sockaddr_nl local{};
        local.nl_family = AF_NETLINK;
        local.nl_groups = groups_;
        if (bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            close(socket_);
            socket_ = -1;
        }
    }
    return socket_ >= 0;
}

bool NetlinkWatch::Changed() {
    if (!Live()) return true;
    // Only whether something came matters, so each message is cut short.
    char message[256];
    bool changed = false;
    for (;;) {
        const ssize_t n = recv(socket_, message, sizeof message, MSG_DONTWAIT | MSG_TRUNC);
        // ENOBUFS leaves the socket usable, so it counts as a change and the draining goes on.
        if (n > 0 || (n < 0 && errno == ENOBUFS)) {
            changed = true;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return changed;
        close(socket_);
        socket_ = -1;
        return true;
    }
}

}  // namespace ostrel
