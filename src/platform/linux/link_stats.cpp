/*
 * Asks the kernel over a route netlink socket for the 64-bit statistics of the network links and
 * collects received and sent bytes per interface index. Read sends one dump request and passes the
 * replies to ParseLinkStatsDump, which picks out the statistics messages and has their attributes
 * searched for the counters. Request and parser share a sequence number, and the counters gather
 * in the caller's vector.
 */
#include "platform/linux/link_stats.h"

#include <linux/if_link.h>
#include <linux/rtnetlink.h>

#include <cstddef>
#include <cstring>

namespace ostrel {

namespace {

constexpr size_t ReceiveBufferSize = 65536;

void ParseStatsMessage(const char* payload, size_t length, std::vector<LinkCounters>& counters) {
    if_stats_msg header;
    if (length < sizeof header) return;
    // Headers and values are copied out with memcpy, as a plain byte pointer does not promise the
    // alignment their types need.
    std::memcpy(&header, payload, sizeof header);
    size_t offset = NLMSG_ALIGN(sizeof header);
    while (offset + sizeof(rtattr) <= length) {
        rtattr attribute;
        std::memcpy(&attribute, payload + offset, sizeof attribute);
        // A length below the attribute header could keep the loop in place, and one beyond the
        // message would lead to reading past its end.
        if (attribute.rta_len < sizeof attribute || offset + attribute.rta_len > length) return;
        const size_t size = attribute.rta_len - RTA_LENGTH(0);
        const char* data = payload + offset + RTA_LENGTH(0);
        // Only the part up to tx_bytes has to be there: it starts at byte 24, so 32 bytes are
        // enough, whatever fields follow.
        if (attribute.rta_type == IFLA_STATS_LINK_64 &&
            size >= offsetof(rtnl_link_stats64, tx_bytes) + sizeof(uint64_t)) {
            LinkCounters entry;
            entry.ifIndex = header.ifindex;
            std::memcpy(&entry.rxBytes, data + offsetof(rtnl_link_stats64, rx_bytes), sizeof(uint64_t));
            std::memcpy(&entry.txBytes, data + offsetof(rtnl_link_stats64, tx_bytes), sizeof(uint64_t));
            counters.push_back(entry);
            return;
        }
        // rta_len leaves out the padding, so a length of 13 moves on by 16 to the next attribute.
        offset += RTA_ALIGN(attribute.rta_len);
    }
}

}  // namespace

DumpState ParseLinkStatsDump(std::string_view bytes, uint32_t sequence,
                             std::vector<LinkCounters>& counters) {
    return WalkNetlinkReply(bytes, sequence,
                            [&counters](const nlmsghdr& header, const char* payload, size_t length) {
                                if (header.nlmsg_type == RTM_NEWSTATS) {
                                    ParseStatsMessage(payload, length, counters);
                                }
                            });
}

LinkStatsReader::LinkStatsReader() : socket_(NETLINK_ROUTE, ReceiveBufferSize) {}

int LinkStatsReader::Read(std::vector<LinkCounters>& counters) {
    counters.clear();
    struct {
        nlmsghdr header;
        if_stats_msg body;
    } request{};
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof request.body);
    request.header.nlmsg_type = RTM_GETSTATS;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = socket_.NextSequence();
    request.body.filter_mask = IFLA_STATS_FILTER_BIT(IFLA_STATS_LINK_64);
    const uint32_t sequence = request.header.nlmsg_seq;
    const bool done = socket_.Exchange(&request, request.header.nlmsg_len,
                                       [&](std::string_view reply) {
                                           return ParseLinkStatsDump(reply, sequence, counters);
                                       });
    // A dump that broke off may already have added some links; they are dropped so that a partial
    // list is not taken for the full one.
    if (!done) counters.clear();
    return done ? 1 : 0;
}

}  // namespace ostrel
