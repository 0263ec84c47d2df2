/*
 * Builds netlink replies byte by byte and checks how a bit rate, a family number and a network
 * name are read from them. Attribute packs one value, Message puts the headers before a run of
 * attributes, and Station and Done together form a complete station dump. Each parser is also told
 * the sequence number to accept, so replies to other requests can be told apart. Only the
 * WirelessBitrateReader checks go to the kernel, and they ask about the loopback.
 */
#include "platform/linux/wireless_bitrate.h"

#include <gtest/gtest.h>
#include <linux/genetlink.h>
#include <linux/netlink.h>
#include <linux/nl80211.h>

#include <cstring>
#include <string>

namespace ostrel::test {
namespace {

// The kernel hands out generic netlink family numbers at run time, so the parsers take it as an
// argument; here it only has to agree between message and call.
constexpr uint16_t Family = 0x1c;
constexpr uint32_t Sequence = 7;

// Netlink attributes and messages as the kernel lays them out: a 4-byte
// header (length, type), the value, padding to 4 bytes.
std::string Attribute(uint16_t type, const std::string& value) {
    nlattr header{};
    // The length covers the header and the value but not the padding: a one-byte value gives 5,
    // while the attribute takes up 8 bytes.
    header.nla_len = static_cast<uint16_t>(NLA_HDRLEN + value.size());
    header.nla_type = type;
    std::string out(reinterpret_cast<const char*>(&header), sizeof header);
    out += value;
    out.resize(NLA_ALIGN(out.size()), '\0');
    return out;
}

// The raw bytes in the machine's own order, as netlink carries numbers. It suits only plain types
// without pointers.
template <typename T>
std::string Value(T value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string Message(uint16_t type, uint32_t sequence, const std::string& attributes,
                    uint8_t command = NL80211_CMD_NEW_STATION) {
    nlmsghdr header{};
    // Counts both headers and the attributes, 16 + 4 + their size. A parser finds the end of the
    // message by this number, so it has to match what is appended below.
    header.nlmsg_len = static_cast<uint32_t>(NLMSG_HDRLEN + GENL_HDRLEN + attributes.size());
    header.nlmsg_type = type;
    header.nlmsg_flags = NLM_F_MULTI;
    header.nlmsg_seq = sequence;
    genlmsghdr genl{};
    genl.cmd = command;
    std::string out(reinterpret_cast<const char*>(&header), sizeof header);
    out += std::string(reinterpret_cast<const char*>(&genl), sizeof genl);
    out += attributes;
    out.resize(NLMSG_ALIGN(out.size()), '\0');
    return out;
}

std::string Done(uint32_t sequence) {
    nlmsghdr header{};
    // The end marker carries an int status, 0 for success, so its length is 16 + 4 = 20.
    header.nlmsg_len = NLMSG_LENGTH(sizeof(int));
    header.nlmsg_type = NLMSG_DONE;
    header.nlmsg_seq = sequence;
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + Value(0);
}

// One station whose transmit rate holds the given rate attributes, nested
// as NL80211_ATTR_STA_INFO > NL80211_STA_INFO_TX_BITRATE > NL80211_RATE_INFO_*.
std::string Station(uint32_t sequence, const std::string& rates) {
    // The signal stands before the rate, so the parser has to step over an attribute it does not
    // want. NLA_F_NESTED is a flag bit within the type and must be masked off before types are
    // compared.
    const std::string info = Attribute(NL80211_STA_INFO_SIGNAL, Value<int8_t>(-52)) +
                             Attribute(NLA_F_NESTED | NL80211_STA_INFO_TX_BITRATE, rates);
    return Message(Family, sequence,
                   Attribute(NL80211_ATTR_IFINDEX, Value<uint32_t>(3)) +
                       Attribute(NLA_F_NESTED | NL80211_ATTR_STA_INFO, info));
}

// Rates count in units of 100 kbit/s: 8667 gives 866,700,000 bits per second. 68,000 is more than
// the 65,535 a 16-bit field can hold, so it comes in the 32-bit field alone. A station without
// either field leaves the rate at 0, and the dump still ends as Done.
TEST(WirelessBitrate, StationDumpGivesTheTransmitRate) {
    const struct {
        const char* what;
        std::string rates;
        uint64_t bits;
    } cases[] = {
        {"802.11ac, both fields", Attribute(NL80211_RATE_INFO_BITRATE, Value<uint16_t>(8667)) +
                                      Attribute(NL80211_RATE_INFO_BITRATE32, Value<uint32_t>(8667)),
         866'700'000},
        {"802.11g, 16 bits only", Attribute(NL80211_RATE_INFO_BITRATE, Value<uint16_t>(540)), 54'000'000},
        {"802.11be, past 16 bits", Attribute(NL80211_RATE_INFO_BITRATE32, Value<uint32_t>(68'000)),
         6'800'000'000},
        {"no rate yet", Attribute(NL80211_RATE_INFO_MCS, Value<uint8_t>(7)), 0},
    };
    for (const auto& c : cases) {
        uint64_t bits = 0;
        const std::string reply = Station(Sequence, c.rates) + Done(Sequence);
        EXPECT_EQ(ParseStationDump(reply, Sequence, Family, bits), DumpState::Done) << c.what;
        EXPECT_EQ(bits, c.bits) << c.what;
    }
}

// More means that the end marker has not arrived and the caller should go on receiving. A message
// with another sequence number is skipped without touching the rate, while one with the right
// number sets it even before the dump is complete.
TEST(WirelessBitrate, OtherRepliesAndBrokenMessagesGiveNoRate) {
    const std::string rate = Attribute(NL80211_RATE_INFO_BITRATE32, Value<uint32_t>(1000));
    uint64_t bits = 0;
    // A reply to an earlier request, then one station in two messages.
    EXPECT_EQ(ParseStationDump(Station(Sequence - 1, rate), Sequence, Family, bits), DumpState::More);
    EXPECT_EQ(bits, 0u);
    EXPECT_EQ(ParseStationDump(Station(Sequence, rate), Sequence, Family, bits), DumpState::More);
    EXPECT_EQ(bits, 100'000'000u);
    std::string cut = Station(Sequence, rate);
    // The header still states the full length, now 6 bytes more than there are, so the parser must
    // report failure and not read past the end.
    cut.resize(cut.size() - 6);
    bits = 0;
    EXPECT_EQ(ParseStationDump(cut, Sequence, Family, bits), DumpState::Failed);
    nlmsghdr error{};
    error.nlmsg_len = NLMSG_LENGTH(sizeof(nlmsgerr));
    // The kernel refuses a request with this message type, whose body holds a negative errno
    // value.
    error.nlmsg_type = NLMSG_ERROR;
    error.nlmsg_seq = Sequence;
    nlmsgerr body{};
    body.error = -19;  // ENODEV: not a Wi-Fi interface
    const std::string refused = std::string(reinterpret_cast<const char*>(&error), sizeof error) +
                                std::string(reinterpret_cast<const char*>(&body), sizeof body);
    EXPECT_EQ(ParseStationDump(refused, Sequence, Family, bits), DumpState::Failed);
}

TEST(WirelessBitrate, FamilyReplyGivesItsNumber) {
    DumpState state = DumpState::More;
    const std::string reply =
        Message(GENL_ID_CTRL, Sequence,
                Attribute(CTRL_ATTR_FAMILY_NAME, std::string("nl80211", 8)) +
                    Attribute(CTRL_ATTR_FAMILY_ID, Value<uint16_t>(Family)),
                CTRL_CMD_NEWFAMILY);
    EXPECT_EQ(ParseFamilyId(reply, Sequence, state), Family);
    EXPECT_EQ(state, DumpState::Done);
    // A reply to another request gives 0, which stands for no family found.
    EXPECT_EQ(ParseFamilyId(reply, Sequence + 1, state), 0);
}

TEST(WirelessBitrate, InterfaceReplyGivesTheNetworkName) {
    std::string ssid;
    // The name is plain bytes without a terminating zero, so its length comes from the attribute;
    // the two UTF-8 bytes of the é must come through unchanged.
    const std::string named = Message(Family, Sequence,
                                      Attribute(NL80211_ATTR_IFINDEX, Value<uint32_t>(3)) +
                                          Attribute(NL80211_ATTR_SSID, "Caf\xc3\xa9 Wi-Fi"),
                                      NL80211_CMD_NEW_INTERFACE);
    // One message is the whole answer here, so the state is Done without an end marker, unlike in
    // a station dump.
    EXPECT_EQ(ParseInterfaceSsid(named, Sequence, Family, ssid), DumpState::Done);
    EXPECT_EQ(ssid, "Caf\xc3\xa9 Wi-Fi");
    // Not associated: the reply has no name.
    ssid.clear();
    const std::string unnamed = Message(Family, Sequence,
                                        Attribute(NL80211_ATTR_IFINDEX, Value<uint32_t>(3)),
                                        NL80211_CMD_NEW_INTERFACE);
    EXPECT_EQ(ParseInterfaceSsid(unnamed, Sequence, Family, ssid), DumpState::Done);
    EXPECT_TRUE(ssid.empty());
    // ssid is empty at this point, so a name taken from a reply with the wrong sequence number
    // would show in the next check.
    EXPECT_EQ(ParseInterfaceSsid(named, Sequence + 1, Family, ssid), DumpState::More);
    EXPECT_TRUE(ssid.empty());
    WirelessBitrateReader reader;
    EXPECT_EQ(reader.ReadSsid(1, ssid), 0);  // the loopback has no network
}

// This machine's loopback is no Wi-Fi device: it never gets a rate, whether
// or not the kernel has nl80211.
TEST(WirelessBitrate, TheLoopbackHasNoBitRate) {
    WirelessBitrateReader reader;
    // Starts at a value other than 0 to show that Read clears it even when it finds no rate.
    uint64_t bits = 7;
    EXPECT_EQ(reader.Read(1, bits), 0);
    EXPECT_EQ(bits, 0u);
    EXPECT_EQ(reader.Read(1, bits), 0);  // asked again, from what it kept
}

}  // namespace
}  // namespace ostrel::test
