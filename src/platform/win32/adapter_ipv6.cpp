/*
 * Finds one global IPv6 address for each network adapter that has one. ReadGlobalIpv6Addresses has
 * Windows write the adapter chain into the caller's buffer and passes it to GlobalIpv6Addresses.
 * That walks each adapter's addresses, scores them with Rank, which turns down what IsGlobalIpv6
 * rejects, and stores the best as text.
 */
#include "platform/win32/adapter_ipv6.h"

#include <ws2tcpip.h>

#include <cstring>

namespace ostrel {
namespace {

// How good a choice an address is; 0 for none.
int Rank(const IP_ADAPTER_UNICAST_ADDRESS& address) {
    const SOCKADDR* socket = address.Address.lpSockaddr;
    // Family and length are checked before the cast, since the record can be read as sockaddr_in6
    // only if both fit.
    if (socket == nullptr || socket->sa_family != AF_INET6 ||
        address.Address.iSockaddrLength < static_cast<INT>(sizeof(sockaddr_in6))) {
        return 0;
    }
    const auto* in6 = reinterpret_cast<const sockaddr_in6*>(socket);
    if (!IsGlobalIpv6(in6->sin6_addr.s6_addr)) return 0;
    // Tentative, duplicate and invalid addresses are dropped; a deprecated one still works and
    // stays as a fallback.
    if (address.DadState != IpDadStatePreferred && address.DadState != IpDadStateDeprecated) {
        return 0;
    }
    // Being preferred weighs more than being lasting: preferred scores 4, or 3 with a random
    // suffix; deprecated scores 2 or 1.
    int rank = 1;
    if (address.DadState == IpDadStatePreferred) rank += 2;
    if (address.SuffixOrigin != IpSuffixOriginRandom) rank += 1;
    return rank;
}

}  // namespace

bool IsGlobalIpv6(const unsigned char* b) {
    static const unsigned char kZero[16] = {};
    // Fifteen zero bytes and a last byte of 0 or 1 are "::" and "::1".
    if (std::memcmp(b, kZero, 15) == 0 && (b[15] == 0 || b[15] == 1)) return false;
    if (b[0] == 0xFF) return false;                                    // multicast
    // The mask keeps the two top bits that complete the 10-bit prefix, so fe80 to febf match: 0x9F
    // & 0xC0 is 0x80.
    if (b[0] == 0xFE && (b[1] & 0xC0) == 0x80) return false;           // fe80::/10
    if (b[0] == 0xFE && (b[1] & 0xC0) == 0xC0) return false;           // fec0::/10
    if (std::memcmp(b, kZero, 10) == 0 && b[10] == 0xFF && b[11] == 0xFF) return false;
    return true;
}

void GlobalIpv6Addresses(const IP_ADAPTER_ADDRESSES* first, std::vector<Ipv6AddressRow>& out) {
    out.clear();
    for (const IP_ADAPTER_ADDRESSES* adapter = first; adapter != nullptr; adapter = adapter->Next) {
        const IP_ADAPTER_UNICAST_ADDRESS* best = nullptr;
        int bestRank = 0;
        for (const IP_ADAPTER_UNICAST_ADDRESS* a = adapter->FirstUnicastAddress; a != nullptr;
             a = a->Next) {
            const int rank = Rank(*a);
            // Strictly greater, so rank 0 is never chosen and the first of equals wins.
            if (rank > bestRank) {
                best = a;
                bestRank = rank;
            }
        }
        if (best == nullptr) continue;
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(best->Address.lpSockaddr);
        char text[INET6_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text) == nullptr) continue;
        // The interface table's index; an adapter without IPv4 has only the IPv6 one.
        const uint32_t index = adapter->IfIndex != 0 ? adapter->IfIndex : adapter->Ipv6IfIndex;
        out.push_back({index, text});
    }
}

int ReadGlobalIpv6Addresses(std::vector<unsigned char>& buffer, std::vector<Ipv6AddressRow>& out) {
    out.clear();
    if (buffer.size() < 16 * 1024) buffer.resize(16 * 1024);
    const ULONG flags = GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER |
                        GAA_FLAG_SKIP_FRIENDLY_NAME;
    // Adapters can come between asking the size and fetching the list: ask again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        ULONG size = static_cast<ULONG>(buffer.size());
        auto* list = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data());
        const ULONG rc = GetAdaptersAddresses(AF_INET6, flags, nullptr, list, &size);
        if (rc == ERROR_BUFFER_OVERFLOW) {
            // The failed call has set size to the bytes needed; the spare 1024 leave room for
            // adapters added meanwhile.
            buffer.resize(size + 1024);
            continue;
        }
        // Success with an empty list, unlike the 0 for a failed query.
        if (rc == ERROR_NO_DATA) return 1;  // no adapter has IPv6
        if (rc != NO_ERROR) return 0;
        GlobalIpv6Addresses(list, out);
        return 1;
    }
    return 0;
}

}  // namespace ostrel
