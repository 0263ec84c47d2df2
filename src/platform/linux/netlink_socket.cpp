/*
 * Carries requests to the kernel over a netlink socket opened on first use and then reused.
 * Exchange sends one request and loops over the received datagrams until the caller's parse ends
 * the reply. A failed bind, send, receive or parse goes through Close, which puts the descriptor
 * back to -1 so that the next Exchange opens a new socket.
 */
#include "platform/linux/netlink_socket.h"

#include <linux/netlink.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

namespace ostrel {

NetlinkSocket::NetlinkSocket(int protocol, size_t bufferBytes) : protocol_(protocol) {
    buffer_.resize(bufferBytes);
}

NetlinkSocket::~NetlinkSocket() { Close(); }

void NetlinkSocket::Close() {
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
}

bool NetlinkSocket::Open() {
    if (socket_ >= 0) return true;
    socket_ = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, protocol_);
    if (socket_ < 0) return false;
    // The kernel answers at once; a reply that never comes must not hold the tick.
    timeval wait{0, 200'000};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    sockaddr_nl local{};
    local.nl_family = AF_NETLINK;
    if (bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        Close();
        return false;
    }
    return true;
}

bool NetlinkSocket::Exchange(const void* request, size_t length,
                             const std::function<DumpState(std::string_view)>& parse) {
    if (!Open()) return false;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (sendto(socket_, request, length, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) < 0) {
        Close();
        return false;
    }
    for (;;) {
        // MSG_TRUNC makes recv return the datagram's real length even when it exceeds the buffer,
        // so the size check below fails a cut reply instead of parsing it.
        const ssize_t n = recv(socket_, buffer_.data(), buffer_.size(), MSG_TRUNC);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || static_cast<size_t>(n) > buffer_.size()) {
            Close();
            return false;
        }
        // The view points into buffer_, which the next recv overwrites: parse must copy what it
        // keeps.
        const DumpState state = parse(std::string_view(buffer_.data(), static_cast<size_t>(n)));
        if (state == DumpState::Done) return true;
        if (state == DumpState::Failed) {
            Close();
            return false;
        }
    }
}

}  // namespace ostrel
