#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/linux/netlink_messages.h"

namespace ostrel {

// One netlink socket kept open for requests to the kernel and their replies
// (netlink(7)), with one receive buffer, so a steady tick allocates nothing.
// After a failed exchange the socket is closed and the next one opens it
// afresh, as a socket that lost a reply part-way would answer out of step.
class NetlinkSocket {
public:
    NetlinkSocket(int protocol, size_t bufferBytes);
    ~NetlinkSocket();
    NetlinkSocket(const NetlinkSocket&) = delete;
    NetlinkSocket& operator=(const NetlinkSocket&) = delete;

    // The sequence number for the next request.
    uint32_t NextSequence() { return ++sequence_; }

    // Sends the request, then hands each received buffer to parse until it
    // says Done (true) or Failed (false); false too when the socket cannot be
    // opened, the request not sent or a reply not received in time.
    bool Exchange(const void* request, size_t length,
                  const std::function<DumpState(std::string_view)>& parse);

private:
    bool Open();
    void Close();

    int protocol_;
    int socket_ = -1;
    uint32_t sequence_ = 0;
    std::vector<char> buffer_;
};

}  // namespace ostrel
