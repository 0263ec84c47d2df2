#include "platform/linux/netlink_addresses.h"

#include <gtest/gtest.h>
#include <linux/if_addr.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>

#include <cstring>
#include <string>

namespace ostrel::test {
namespace {

constexpr uint32_t Sequence = 42;

// Appends one netlink message the way the kernel lays it out.
class DumpBuilder {
public:
    void Address(uint8_t family, uint32_t index, uint8_t prefix,
                 std::initializer_list<std::pair<uint16_t, std::array<uint8_t, 4>>> attributes,
                 uint32_t sequence = Sequence) {
        // The attributes must start at an aligned offset after ifaddrmsg, so the body begins at
        // the padded size and the header is copied into it.
        std::string body(NLMSG_ALIGN(sizeof(ifaddrmsg)), '\0');
        ifaddrmsg header{};
        header.ifa_family = family;
        header.ifa_prefixlen = prefix;
        header.ifa_index = index;
        std::memcpy(body.data(), &header, sizeof header);
        for (const auto& [type, bytes] : attributes) {
            rtattr attribute{};
            attribute.rta_len = RTA_LENGTH(4);
            attribute.rta_type = type;
            // Each attribute takes 8 bytes: a 4-byte header, then the 4 address bytes at
            // RTA_LENGTH(0).
            std::string raw(RTA_SPACE(4), '\0');
            std::memcpy(raw.data(), &attribute, sizeof attribute);
            std::memcpy(raw.data() + RTA_LENGTH(0), bytes.data(), 4);
            body += raw;
        }
        Message(RTM_NEWADDR, body, sequence);
    }
    void Message(uint16_t type, const std::string& body, uint32_t sequence = Sequence) {
        nlmsghdr header{};
        // The header holds the length without trailing padding, while the buffer below is sized
        // with it, so that the next message appended starts aligned.
        header.nlmsg_len = NLMSG_LENGTH(body.size());
        header.nlmsg_type = type;
        header.nlmsg_seq = sequence;
        std::string raw(NLMSG_SPACE(body.size()), '\0');
        std::memcpy(raw.data(), &header, sizeof header);
        std::memcpy(raw.data() + NLMSG_HDRLEN, body.data(), body.size());
        bytes += raw;
    }
    std::string bytes;
};

TEST(NetlinkAddresses, PrefixLengthsBecomeMasks) {
    const struct {
        uint32_t prefix, mask;
    } cases[] = {{0, 0}, {8, 0x000000FF}, {24, 0x00FFFFFF}, {20, 0x00F0FFFF}, {32, 0xFFFFFFFF},
                 {33, 0xFFFFFFFF}};
    for (const auto& c : cases) EXPECT_EQ(PrefixToMask(c.prefix), c.mask) << c.prefix;
}

TEST(NetlinkAddresses, DumpGivesOneRowPerIPv4Address) {
    DumpBuilder dump;
    dump.Address(AF_INET, 1, 8, {{IFA_ADDRESS, {127, 0, 0, 1}}, {IFA_LOCAL, {127, 0, 0, 1}}});
    // Point-to-point: IFA_ADDRESS is the peer, the own address is IFA_LOCAL.
    dump.Address(AF_INET, 5, 32, {{IFA_ADDRESS, {10, 8, 0, 1}}, {IFA_LOCAL, {10, 8, 0, 2}}});
    // Without an IFA_LOCAL, the address is taken from IFA_ADDRESS.
    dump.Address(AF_INET, 6, 24, {{IFA_ADDRESS, {192, 168, 1, 20}}});
    dump.Address(AF_INET6, 2, 64, {{IFA_ADDRESS, {0xfe, 0x80, 0, 0}}});
    dump.Address(AF_INET, 9, 24, {{IFA_LOCAL, {1, 2, 3, 4}}}, Sequence + 1);  // another dump
    std::vector<IpAddressRow> rows;
    // No NLMSG_DONE has been seen, so the caller would have to receive more.
    EXPECT_EQ(ParseAddressDump(dump.bytes, Sequence, rows), DumpState::More);
    dump.Message(NLMSG_DONE, std::string(4, '\0'));
    // Empties the table, so the count below comes from one parse of the whole dump.
    rows.clear();
    EXPECT_EQ(ParseAddressDump(dump.bytes, Sequence, rows), DumpState::Done);
    // Five addresses went in; the IPv6 one and the one with the other sequence number give no row.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].address, 0x0100007Fu);
    EXPECT_EQ(rows[0].ifIndex, 1u);
    EXPECT_EQ(rows[0].mask, 0x000000FFu);
    EXPECT_EQ(rows[1].address, 0x0200080Au);
    EXPECT_EQ(rows[2].address, 0x1401A8C0u);
    EXPECT_EQ(rows[2].mask, 0x00FFFFFFu);
}

TEST(NetlinkAddresses, ErrorsAndBrokenMessagesFail) {
    DumpBuilder error;
    // The body is all zeros, so the error code is 0; an NLMSG_ERROR in place of a dump is a
    // failure even then.
    error.Message(NLMSG_ERROR, std::string(sizeof(nlmsgerr), '\0'));
    std::vector<IpAddressRow> rows;
    EXPECT_EQ(ParseAddressDump(error.bytes, Sequence, rows), DumpState::Failed);

    DumpBuilder good;
    good.Address(AF_INET, 1, 8, {{IFA_LOCAL, {127, 0, 0, 1}}});
    // The message is 16 + 8 + 8 = 32 bytes long and says so, but 28 are left.
    std::string truncated = good.bytes.substr(0, good.bytes.size() - 4);
    EXPECT_EQ(ParseAddressDump(truncated, Sequence, rows), DumpState::Failed);
}

TEST(NetlinkAddresses, ThisMachineHasTheLoopbackAddress) {
    NetlinkAddressReader reader;
    std::vector<IpAddressRow> rows;
    for (int round = 0; round < 2; ++round) {  // the kept socket answers again
        ASSERT_EQ(reader.Read(rows), 1);
        bool loopback = false;
        for (const IpAddressRow& row : rows) loopback |= row.address == 0x0100007Fu;
        EXPECT_TRUE(loopback);
    }
}

}  // namespace
}  // namespace ostrel::test
