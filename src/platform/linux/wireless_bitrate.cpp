/*
 * Asks the kernel over generic netlink for a Wi-Fi interface's transmit rate and network name.
 * Read and ReadSsid both go through Ask, which finds the nl80211 family number when it has none
 * yet, sends one command about one interface and hands the replies to a parse function. The
 * parsers walk the messages and the attributes nested in them, and give a DumpState back to the
 * socket's exchange. The family number is kept between calls; once a lookup yields none,
 * unavailable_ makes later calls return at once.
 */
#include "platform/linux/wireless_bitrate.h"

#include <linux/genetlink.h>
#include <linux/netlink.h>
#include <linux/nl80211.h>
#include <cstring>

namespace ostrel {

namespace {

constexpr size_t ReceiveBufferSize = 16384;
constexpr uint64_t BitrateUnit = 100'000;  // nl80211 rates count 100 kbit/s

// The attributes of one netlink attribute block, copied out so that nothing
// is read through a misaligned pointer.
template <typename Visit>
void ForEachAttribute(const char* data, size_t length, Visit visit) {
    size_t offset = 0;
    while (offset + sizeof(nlattr) <= length) {
        nlattr attribute;
        std::memcpy(&attribute, data + offset, sizeof attribute);
        // A length below the header size would let the walk stand still (0 never advances), and
        // one past the block would read beyond it. Either ends the walk, and attributes already
        // visited keep their effect.
        if (attribute.nla_len < sizeof attribute || offset + attribute.nla_len > length) return;
        // The mask removes the nested and byte order flag bits, so visitors can compare plain type
        // numbers.
        visit(attribute.nla_type & NLA_TYPE_MASK, data + offset + NLA_HDRLEN,
              static_cast<size_t>(attribute.nla_len - NLA_HDRLEN));
        // Attributes start on 4-byte boundaries: a length of 6 means 2 value bytes, and the next
        // attribute begins 8 bytes on.
        offset += NLA_ALIGN(attribute.nla_len);
    }
}

// Chooses the width by the value's size, in the machine's byte order. Under 2 bytes gives 0, which
// callers treat like an absent attribute.
uint64_t Unsigned(const char* data, size_t length) {
    if (length >= 4) {
        uint32_t value;
        std::memcpy(&value, data, sizeof value);
        return value;
    }
    if (length >= 2) {
        uint16_t value;
        std::memcpy(&value, data, sizeof value);
        return value;
    }
    return 0;
}

// BITRATE32 where the driver gives it (rates past 6.5 Gbit/s do not fit the
// 16-bit BITRATE), else BITRATE.
uint64_t RateOf(const char* data, size_t length) {
    // Both rates are collected before choosing, so their order in the message does not matter. A
    // 16-bit rate of 8667 alone gives 866,700,000 bit/s.
    uint64_t rate32 = 0;
    uint64_t rate16 = 0;
    ForEachAttribute(data, length, [&](uint16_t type, const char* value, size_t size) {
        if (type == NL80211_RATE_INFO_BITRATE32) rate32 = Unsigned(value, size);
        if (type == NL80211_RATE_INFO_BITRATE) rate16 = Unsigned(value, size);
    });
    return (rate32 != 0 ? rate32 : rate16) * BitrateUnit;
}

// The rate lies three levels deep: station info, then its transmit bit rate, then the number read
// by RateOf. A station lacking any of these gives 0.
uint64_t StationRate(const char* payload, size_t length) {
    uint64_t bits = 0;
    ForEachAttribute(payload, length, [&](uint16_t type, const char* value, size_t size) {
        if (type != NL80211_ATTR_STA_INFO) return;
        ForEachAttribute(value, size, [&](uint16_t infoType, const char* info, size_t infoSize) {
            if (infoType == NL80211_STA_INFO_TX_BITRATE) bits = RateOf(info, infoSize);
        });
    });
    return bits;
}

// The payload after the generic netlink header of each message of the given
// type in one reply.
template <typename Message>
DumpState ForEachMessage(std::string_view bytes, uint32_t sequence, uint16_t type, Message message) {
    return WalkNetlinkReply(bytes, sequence,
                            [&](const nlmsghdr& header, const char* payload, size_t length) {
                                // The length test also keeps the unsigned subtraction below from
                                // wrapping round on a message shorter than the generic header.
                                if (header.nlmsg_type == type && length >= GENL_HDRLEN) {
                                    message(payload + GENL_HDRLEN, length - GENL_HDRLEN);
                                }
                            });
}

}  // namespace

uint16_t ParseFamilyId(std::string_view bytes, uint32_t sequence, DumpState& state) {
    uint16_t family = 0;
    // The walk's state is stored first and adjusted afterwards: once a family number has been
    // found, More becomes Done, so the exchange does not wait for an end-of-dump message.
    state = ForEachMessage(bytes, sequence, GENL_ID_CTRL, [&](const char* payload, size_t length) {
        ForEachAttribute(payload, length, [&](uint16_t type, const char* value, size_t size) {
            if (type == CTRL_ATTR_FAMILY_ID) family = static_cast<uint16_t>(Unsigned(value, size));
        });
    });
    // The family's answer is one message, not a dump.
    if (family != 0 && state == DumpState::More) state = DumpState::Done;
    return family;
}

DumpState ParseInterfaceSsid(std::string_view bytes, uint32_t sequence, uint16_t family,
                             std::string& ssid) {
    // Kept apart from ssid because an interface without a network still answers, only without the
    // name attribute. An empty name therefore cannot show whether the answer has come.
    bool answered = false;
    DumpState state = ForEachMessage(bytes, sequence, family, [&](const char* payload, size_t length) {
        answered = true;
        ForEachAttribute(payload, length, [&](uint16_t type, const char* value, size_t size) {
            if (type == NL80211_ATTR_SSID) ssid.assign(value, size);
        });
    });
    // One interface's answer is one message, not a dump.
    if (answered && state == DumpState::More) state = DumpState::Done;
    return state;
}

DumpState ParseStationDump(std::string_view bytes, uint32_t sequence, uint16_t family,
                           uint64_t& bitsPerSecond) {
    return ForEachMessage(bytes, sequence, family, [&](const char* payload, size_t length) {
        const uint64_t rate = StationRate(payload, length);
        // Only ever raises the value, so the maximum carries over when a dump spans several
        // buffers. The caller must set it to 0 before the first one.
        if (rate > bitsPerSecond) bitsPerSecond = rate;
    });
}

WirelessBitrateReader::WirelessBitrateReader() : socket_(NETLINK_GENERIC, ReceiveBufferSize) {}

bool WirelessBitrateReader::FindFamily() {
    struct {
        nlmsghdr header;
        genlmsghdr body;
        nlattr nameHeader;
        // "nl80211" with its terminating null fills exactly 8 bytes, so the attribute is 12 bytes
        // long and needs no padding after it.
        char name[8];
    } request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = GENL_ID_CTRL;
    request.header.nlmsg_flags = NLM_F_REQUEST;
    request.header.nlmsg_seq = socket_.NextSequence();
    request.body.cmd = CTRL_CMD_GETFAMILY;
    request.body.version = 1;
    request.nameHeader.nla_type = CTRL_ATTR_FAMILY_NAME;
    request.nameHeader.nla_len = NLA_HDRLEN + sizeof "nl80211";
    std::memcpy(request.name, "nl80211", sizeof "nl80211");
    const uint32_t sequence = request.header.nlmsg_seq;
    uint16_t family = 0;
    socket_.Exchange(&request, sizeof request, [&](std::string_view reply) {
        DumpState state = DumpState::Failed;
        family = ParseFamilyId(reply, sequence, state);
        return state;
    });
    // Success is judged by the number found, not by the exchange's result; 0 stands for no family.
    family_ = family;
    return family_ != 0;
}

// Asks nl80211 one command about one interface; parse sees each reply buffer
// with the request's sequence number. False when the family is not here or
// the exchange failed.
bool WirelessBitrateReader::Ask(uint8_t command, uint16_t flags, uint32_t ifIndex,
                                const std::function<DumpState(std::string_view, uint32_t)>& parse) {
    if (unavailable_) return false;
    if (family_ == 0 && !FindFamily()) {
        // No Wi-Fi stack in this kernel: nothing to ask for as long as it runs.
        unavailable_ = true;
        return false;
    }
    struct {
        nlmsghdr header;
        genlmsghdr body;
        nlattr indexHeader;
        uint32_t index;
    } request{};
    request.header.nlmsg_len = sizeof request;
    // Generic netlink uses the family number as the message type, which is why the lookup must
    // come before any nl80211 command.
    request.header.nlmsg_type = family_;
    request.header.nlmsg_flags = flags;
    request.header.nlmsg_seq = socket_.NextSequence();
    request.body.cmd = command;
    request.indexHeader.nla_type = NL80211_ATTR_IFINDEX;
    request.indexHeader.nla_len = NLA_HDRLEN + sizeof request.index;
    request.index = ifIndex;
    // Copied so that parse can match replies to this request by its number.
    const uint32_t sequence = request.header.nlmsg_seq;
    return socket_.Exchange(&request, sizeof request,
                            [&](std::string_view reply) { return parse(reply, sequence); });
}

int WirelessBitrateReader::Read(uint32_t ifIndex, uint64_t& bitsPerSecond) {
    bitsPerSecond = 0;
    // Stations are listed by a dump, hence NLM_F_DUMP, while ReadSsid asks about a single object
    // and leaves it out.
    const bool done = Ask(NL80211_CMD_GET_STATION, NLM_F_REQUEST | NLM_F_DUMP, ifIndex,
                          [&](std::string_view reply, uint32_t sequence) {
                              return ParseStationDump(reply, sequence, family_, bitsPerSecond);
                          });
    // An exchange can fail after an earlier buffer has already set a rate, so a partial result is
    // dropped.
    if (!done) bitsPerSecond = 0;
    return bitsPerSecond != 0 ? 1 : 0;
}

int WirelessBitrateReader::ReadSsid(uint32_t ifIndex, std::string& ssid) {
    // The parser leaves ssid untouched when no name is sent, so a name from an earlier call must
    // be cleared here.
    ssid.clear();
    const bool done = Ask(NL80211_CMD_GET_INTERFACE, NLM_F_REQUEST, ifIndex,
                          [&](std::string_view reply, uint32_t sequence) {
                              return ParseInterfaceSsid(reply, sequence, family_, ssid);
                          });
    if (!done) ssid.clear();
    return ssid.empty() ? 0 : 1;
}

}  // namespace ostrel
