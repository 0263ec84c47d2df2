#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/linux/netlink_messages.h"
#include "platform/linux/netlink_socket.h"
#include "platform/linux/netlink_watch.h"
#include "platform/system_info.h"

namespace ostrel {

// The IPv4 address table from a route netlink dump of the addresses, the
// messages described in Documentation/userspace-api/netlink/intro.rst and
// rtnetlink(7). The dump goes through one socket kept open and one buffer,
// so a steady tick allocates nothing (getifaddrs allocates every call).
// A second socket listens to the kernel's IPv4 address notifications
// (RTMGRP_IPV4_IFADDR): while it stays silent the table is the one last
// dumped, so a steady tick costs one non-blocking receive instead of a dump.

// A prefix length as a mask with the first octet in the lowest byte.
uint32_t PrefixToMask(uint32_t prefixLength);

// Adds the rows of the IPv4 address messages in bytes that belong to the
// dump with the given sequence number; Done at the end-of-dump message.
DumpState ParseAddressDump(std::string_view bytes, uint32_t sequence,
                           std::vector<IpAddressRow>& rows);

class NetlinkAddressReader {
public:
    NetlinkAddressReader();

    // 1 with the whole table in rows, 0 when the dump fails.
    int Read(std::vector<IpAddressRow>& rows);

private:
    int Dump(std::vector<IpAddressRow>& rows);

    NetlinkSocket socket_;
    NetlinkWatch watch_;
    bool cached_ = false;  // table_ holds the last dump and the watch is live
    std::vector<IpAddressRow> table_;
};

}  // namespace ostrel
