#pragma once
// The address rows need the IP definitions first.
#include <winsock2.h>
#include <ws2ipdef.h>
#include <iphlpapi.h>
#include <netioapi.h>

#include <span>
#include <vector>

#include "platform/extra_system_info.h"

namespace ostrel {

// Whether an IPv6 address (16 bytes, network order) reaches beyond its link
// and host: not unspecified, loopback, link-local, site-local, multicast or an
// IPv4 address in IPv6 form. Unique local addresses (fc00::/7) count, as
// Linux gives them global scope.
bool IsGlobalIpv6(const unsigned char* bytes);

// One global address per interface of the unicast address table, in the order
// the interfaces first appear, under the index the interface table uses: an
// address in use before one given up, and a lasting address before a
// temporary (privacy) one, which changes every day. Addresses still being
// checked or found duplicate are not in use.
void GlobalIpv6Addresses(std::span<const MIB_UNICASTIPADDRESS_ROW> rows,
                         std::vector<Ipv6AddressRow>& out);

// The same for this machine (GetUnicastIpAddressTable, which reads only the
// addresses and is cheaper than the adapters' whole description).
int ReadGlobalIpv6Addresses(std::vector<Ipv6AddressRow>& out);

}  // namespace ostrel
