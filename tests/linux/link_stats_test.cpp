/*
 * Builds RTM_NEWSTATS replies byte by byte, feeds them to ParseLinkStatsDump, and checks which
 * messages become rows and which end state comes back. A second test asks the running kernel
 * through LinkStatsReader and holds the loopback's counters against sysfs. The handmade replies
 * cover what a live kernel can't be made to send on demand: a foreign sequence number, a short
 * attribute and a cut message.
 */
#include "platform/linux/link_stats.h"

#include <gtest/gtest.h>
#include <linux/if_link.h>
#include <linux/rtnetlink.h>

#include <cstddef>
#include <string>

#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

// The number given to the parser as the request's own; a message with another one is expected to
// yield no row.
constexpr uint32_t Sequence = 11;

// One RTM_NEWSTATS message as the kernel writes it: the if_stats_msg header,
// then the IFLA_STATS_LINK_64 attribute holding a struct rtnl_link_stats64.
std::string StatsMessage(uint32_t sequence, uint32_t ifIndex, uint64_t tx, uint64_t rx,
                         size_t statsBytes = sizeof(rtnl_link_stats64)) {
    rtnl_link_stats64 stats{};
    stats.tx_bytes = tx;
    stats.rx_bytes = rx;
    stats.rx_packets = 99;  // neighbours of the byte counts, which must not be taken
    stats.tx_packets = 98;
    if_stats_msg header{};
    header.ifindex = ifIndex;
    header.filter_mask = IFLA_STATS_FILTER_BIT(IFLA_STATS_LINK_64);
    rtattr attribute{};
    attribute.rta_type = IFLA_STATS_LINK_64;
    // The attribute's length follows statsBytes, so a short one is still well formed: 16 bytes of
    // statistics give 4 + 16 = 20.
    attribute.rta_len = static_cast<unsigned short>(RTA_LENGTH(statsBytes));
    std::string body(reinterpret_cast<const char*>(&header), sizeof header);
    body.resize(NLMSG_ALIGN(body.size()), '\0');
    body += std::string(reinterpret_cast<const char*>(&attribute), sizeof attribute);
    body += std::string(reinterpret_cast<const char*>(&stats), statsBytes);
    nlmsghdr message{};
    // Taken before the padding below, since nlmsg_len leaves out the alignment bytes that follow a
    // message.
    message.nlmsg_len = static_cast<uint32_t>(NLMSG_HDRLEN + body.size());
    message.nlmsg_type = RTM_NEWSTATS;
    message.nlmsg_seq = sequence;
    std::string out(reinterpret_cast<const char*>(&message), sizeof message);
    out += body;
    out.resize(NLMSG_ALIGN(out.size()), '\0');
    return out;
}

std::string Done() {
    nlmsghdr header{};
    header.nlmsg_len = NLMSG_LENGTH(sizeof(int));
    header.nlmsg_type = NLMSG_DONE;
    header.nlmsg_seq = Sequence;
    // The four zero bytes are the int that NLMSG_LENGTH(sizeof(int)) counted, so the message is as
    // long as its header says.
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + std::string(4, '\0');
}

TEST(LinkStats, TheDumpGivesEachInterfacesByteCounters) {
    std::vector<LinkCounters> counters;
    // Interface 7's count needs more than 32 bits, so a narrowed value would show. Interface 9's
    // 16 bytes hold just the two packet counts, which come before the byte counts in the struct.
    const std::string reply = StatsMessage(Sequence, 1, 1000, 1000) +
                              StatsMessage(Sequence, 7, 9'876'543'210'123u, 42) +
                              StatsMessage(Sequence - 1, 8, 5, 5) +  // an earlier request's
                              StatsMessage(Sequence, 9, 1, 2, 16) +  // too short for the bytes
                              Done();
    EXPECT_EQ(ParseLinkStatsDump(reply, Sequence, counters), DumpState::Done);
    // Interfaces 1 and 7 remain; 8 and 9 are passed over without failing the dump.
    ASSERT_EQ(counters.size(), 2u);
    EXPECT_EQ(counters[1].ifIndex, 7u);
    EXPECT_EQ(counters[1].txBytes, 9'876'543'210'123u);
    EXPECT_EQ(counters[1].rxBytes, 42u);
    std::string cut = StatsMessage(Sequence, 1, 1, 1);
    // The header still announces the full length, which now runs eight bytes past the end of the
    // buffer.
    cut.resize(cut.size() - 8);
    EXPECT_EQ(ParseLinkStatsDump(cut, Sequence, counters), DumpState::Failed);
}

// The dump and the sysfs files are the same counters of the same devices.
TEST(LinkStats, ThisMachinesCountersAreTheOnesSysfsShows) {
    LinkStatsReader reader;
    std::vector<LinkCounters> counters;
    ASSERT_EQ(reader.Read(counters), 1);
    ASSERT_FALSE(counters.empty());
    for (const LinkCounters& link : counters) {
        if (link.ifIndex != 1) continue;  // the loopback, whose traffic is this machine's own
        const uint64_t tx = std::stoull(ReadWholeFile("/sys/class/net/lo/statistics/tx_bytes"));
        // The file is read after the dump and the counter grows, so the dump's value is the lower
        // one. The 64 MiB below leaves room for traffic between the two reads.
        EXPECT_LE(link.txBytes, tx);
        EXPECT_NEAR(double(link.txBytes), double(tx), 64.0 * (1 << 20));
        return;
    }
    ADD_FAILURE() << "no loopback in the dump";
}

}  // namespace
}  // namespace ostrel::test
