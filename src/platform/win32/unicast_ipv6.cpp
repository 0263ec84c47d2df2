/*
 * Picks one global IPv6 address for each network interface and gives it as text.
 * ReadGlobalIpv6Addresses fetches the system's table, and GlobalIpv6Addresses ranks its rows,
 * keeps the best one per interface and converts the winners. Rank rejects rows that IsGlobalIpv6
 * does not accept.
 */
#include "platform/win32/unicast_ipv6.h"

#include <ws2tcpip.h>

#include <cstring>

namespace ostrel {
namespace {

// How good a choice an address is; 0 for none.
int Rank(const MIB_UNICASTIPADDRESS_ROW& row) {
    if (row.Address.si_family != AF_INET6 || !IsGlobalIpv6(row.Address.Ipv6.sin6_addr.s6_addr)) {
        return 0;
    }
    if (row.DadState != IpDadStatePreferred && row.DadState != IpDadStateDeprecated) return 0;
    // Being preferred weighs more than being lasting: preferred gives 4, or 3 with a random
    // suffix, and deprecated gives 2 or 1. A preferred temporary address therefore beats a
    // deprecated lasting one.
    int rank = 1;
    if (row.DadState == IpDadStatePreferred) rank += 2;
    if (row.SuffixOrigin != IpSuffixOriginRandom) rank += 1;
    return rank;
}

struct Choice {
    uint32_t ifIndex;
    int rank;
    // Points into the caller's rows, which must stay in place until the text is made.
    const MIB_UNICASTIPADDRESS_ROW* row;
};

}  // namespace

bool IsGlobalIpv6(const unsigned char* b) {
    static const unsigned char kZero[16] = {};
    // Covers :: and ::1, which differ only in the last byte.
    if (std::memcmp(b, kZero, 15) == 0 && (b[15] == 0 || b[15] == 1)) return false;
    if (b[0] == 0xFF) return false;                           // multicast
    // The mask keeps the two bits that complete the 10-bit prefix, so fe80 to febf all match.
    if (b[0] == 0xFE && (b[1] & 0xC0) == 0x80) return false;  // fe80::/10
    if (b[0] == 0xFE && (b[1] & 0xC0) == 0xC0) return false;  // fec0::/10
    // Ten zero bytes followed by FF FF are the IPv4-mapped form, such as ::ffff:192.0.2.1.
    if (std::memcmp(b, kZero, 10) == 0 && b[10] == 0xFF && b[11] == 0xFF) return false;
    return true;
}

void GlobalIpv6Addresses(std::span<const MIB_UNICASTIPADDRESS_ROW> rows,
                         std::vector<Ipv6AddressRow>& out) {
    out.clear();
    std::vector<Choice> choices;
    for (const MIB_UNICASTIPADDRESS_ROW& row : rows) {
        const int rank = Rank(row);
        if (rank == 0) continue;
        Choice* known = nullptr;
        for (Choice& c : choices) {
            if (c.ifIndex == row.InterfaceIndex) known = &c;
        }
        // Only a higher rank replaces a choice, so the first of equal rows stays. The replacement
        // takes the same slot, which keeps the interfaces in order of first appearance.
        if (known == nullptr) {
            choices.push_back({row.InterfaceIndex, rank, &row});
        } else if (rank > known->rank) {
            *known = {row.InterfaceIndex, rank, &row};
        }
    }
    for (const Choice& c : choices) {
        char text[INET6_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET6, &c.row->Address.Ipv6.sin6_addr, text, sizeof text) == nullptr) {
            continue;
        }
        out.push_back({c.ifIndex, text});
    }
}

int ReadGlobalIpv6Addresses(std::vector<Ipv6AddressRow>& out) {
    out.clear();
    MIB_UNICASTIPADDRESS_TABLE* table = nullptr;
    const NETIO_STATUS rc = GetUnicastIpAddressTable(AF_INET6, &table);
    // This counts as a successful reading with an empty list, unlike the failures below.
    if (rc == ERROR_NOT_FOUND) return 1;  // no IPv6 address at all
    if (rc != NO_ERROR || table == nullptr) return 0;
    // The table may be freed only after this call, because the choices made in it point to the
    // table's rows; out holds text of its own.
    GlobalIpv6Addresses({table->Table, table->NumEntries}, out);
    FreeMibTable(table);
    return 1;
}

}  // namespace ostrel
