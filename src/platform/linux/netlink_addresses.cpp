/*
 * Reads the machine's IPv4 addresses with a route netlink dump and keeps them until a change is
 * reported. Read serves table_ while the cache holds; otherwise Dump sends a request, and its
 * replies pass through ParseAddressDump to ParseAddressMessage, which adds at most one row per
 * message. Addresses and masks share one layout, with the first octet in the lowest byte.
 */
#include "platform/linux/netlink_addresses.h"

#include <linux/if_addr.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>

#include <cstring>

namespace ostrel {

namespace {

constexpr size_t ReceiveBufferSize = 32768;

// The bytes 10, 0, 0, 1 give 0x0100000A. Each byte is widened before its shift, as one of 128 or
// more shifted by 24 would not fit a signed int.
uint32_t AddressFromBytes(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// The message's fixed part and attributes, copied out so that nothing is read
// through a misaligned pointer.
void ParseAddressMessage(const char* payload, size_t length, std::vector<IpAddressRow>& rows) {
    ifaddrmsg header;
    if (length < sizeof header) return;
    std::memcpy(&header, payload, sizeof header);
    if (header.ifa_family != AF_INET) return;
    bool haveLocal = false;
    bool haveAddress = false;
    uint32_t local = 0;
    uint32_t address = 0;
    size_t offset = NLMSG_ALIGN(sizeof header);
    while (offset + sizeof(rtattr) <= length) {
        rtattr attribute;
        std::memcpy(&attribute, payload + offset, sizeof attribute);
        // rta_len includes the attribute's own header. A smaller value would make dataLength wrap
        // around, and 0 would keep the loop in place for ever; one past the end would read outside
        // the message. The walk stops there, but an address found earlier still counts.
        if (attribute.rta_len < sizeof attribute || offset + attribute.rta_len > length) break;
        const size_t dataLength = attribute.rta_len - RTA_LENGTH(0);
        const auto* data = reinterpret_cast<const unsigned char*>(payload + offset + RTA_LENGTH(0));
        if (dataLength >= 4 && attribute.rta_type == IFA_LOCAL) {
            local = AddressFromBytes(data);
            haveLocal = true;
        } else if (dataLength >= 4 && attribute.rta_type == IFA_ADDRESS) {
            address = AddressFromBytes(data);
            haveAddress = true;
        }
        // Attributes start at multiples of 4, so one of length 7 moves the offset by 8.
        offset += RTA_ALIGN(attribute.rta_len);
    }
    // On a point-to-point link IFA_ADDRESS is the peer; the own address is IFA_LOCAL.
    if (!haveLocal && !haveAddress) return;
    rows.push_back({haveLocal ? local : address, header.ifa_index,
                    PrefixToMask(header.ifa_prefixlen)});
}

}  // namespace

// Prefix 20 gives the octets 8, 8, 4 and 0 bits, so the values FF, FF, F0 and 00 and the mask
// 0x00F0FFFF. A prefix above 32 gives the same mask as 32.
uint32_t PrefixToMask(uint32_t prefixLength) {
    uint32_t mask = 0;
    for (uint32_t octet = 0; octet < 4; ++octet) {
        const uint32_t used = octet * 8;
        // The comparison comes before the subtraction, which would wrap around in unsigned
        // arithmetic for octets past the prefix.
        const uint32_t bits = prefixLength <= used ? 0 : (prefixLength - used > 8 ? 8 : prefixLength - used);
        const uint32_t value = (0xFF00u >> bits) & 0xFFu;
        mask |= value << (8 * octet);
    }
    return mask;
}

DumpState ParseAddressDump(std::string_view bytes, uint32_t sequence,
                           std::vector<IpAddressRow>& rows) {
    return WalkNetlinkReply(bytes, sequence,
                            [&rows](const nlmsghdr& header, const char* payload, size_t length) {
                                if (header.nlmsg_type == RTM_NEWADDR) {
                                    ParseAddressMessage(payload, length, rows);
                                }
                            });
}

NetlinkAddressReader::NetlinkAddressReader()
    : socket_(NETLINK_ROUTE, ReceiveBufferSize), watch_(RTMGRP_IPV4_IFADDR) {}

int NetlinkAddressReader::Read(std::vector<IpAddressRow>& rows) {
    // Listening starts before the first dump, so a change during it is seen.
    watch_.Live();
    if (!cached_ || watch_.Changed()) {
        // Cleared before the dump, so that after a failure the next call tries again instead of
        // serving a partly filled table.
        cached_ = false;
        if (Dump(table_) != 1) {
            rows.clear();
            return 0;
        }
        // The table is kept only while the watch is listening; without it a change would go
        // unnoticed, so every call makes a new dump.
        cached_ = watch_.Live();
    }
    rows = table_;  // the rows' storage is reused, so a steady tick allocates nothing
    return 1;
}

int NetlinkAddressReader::Dump(std::vector<IpAddressRow>& rows) {
    rows.clear();
    struct {
        nlmsghdr header;
        ifaddrmsg body;
    } request{};
    // The length covers the netlink header and the body, and the same figure tells Exchange how
    // many bytes to send.
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof request.body);
    request.header.nlmsg_type = RTM_GETADDR;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = socket_.NextSequence();
    request.body.ifa_family = AF_INET;
    const uint32_t sequence = request.header.nlmsg_seq;
    return socket_.Exchange(&request, request.header.nlmsg_len,
                            [&](std::string_view reply) {
                                return ParseAddressDump(reply, sequence, rows);
                            })
               ? 1
               : 0;
}

}  // namespace ostrel
