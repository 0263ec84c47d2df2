#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/linux/netlink_messages.h"
#include "platform/linux/netlink_socket.h"

namespace ostrel {

// The byte counters of every interface in one route netlink dump of the
// 64-bit link statistics (RTM_GETSTATS with IFLA_STATS_LINK_64, rtnetlink(7)
// and include/uapi/linux/if_link.h): one request and one reply for all
// interfaces, where the sysfs files take two reads per interface and make the
// driver add up its counters for each.
struct LinkCounters {
    uint32_t ifIndex = 0;
    uint64_t txBytes = 0;
    uint64_t rxBytes = 0;
};

// Adds the counters of the statistics messages that answer `sequence`.
DumpState ParseLinkStatsDump(std::string_view bytes, uint32_t sequence,
                             std::vector<LinkCounters>& counters);

class LinkStatsReader {
public:
    LinkStatsReader();

    // 1 with every interface's counters, in the kernel's order, reusing the
    // vector's storage; 0 when the dump fails (a kernel before 4.7 has none).
    int Read(std::vector<LinkCounters>& counters);

private:
    NetlinkSocket socket_;
};

}  // namespace ostrel
