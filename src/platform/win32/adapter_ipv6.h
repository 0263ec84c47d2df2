#pragma once
// The adapter records need the IP definitions first.
#include <winsock2.h>
#include <ws2ipdef.h>
#include <iphlpapi.h>

#include <vector>

#include "platform/extra_system_info.h"

namespace ostrel {

// Whether an IPv6 address (16 bytes, network order) reaches beyond its link
// and host: not unspecified, loopback, link-local, site-local, multicast or an
// IPv4 address in IPv6 form. Unique local addresses (fc00::/7) count, as
// Linux gives them global scope.
bool IsGlobalIpv6(const unsigned char* bytes);

// One global address per adapter of a GetAdaptersAddresses chain, under the
// interface index the interface table uses: an address in use before one
// still being checked or given up, and a lasting address before a temporary
// (privacy) one, which changes every day.
void GlobalIpv6Addresses(const IP_ADAPTER_ADDRESSES* first, std::vector<Ipv6AddressRow>& out);

// The same for this machine's adapters. The buffer is the caller's and only grows.
int ReadGlobalIpv6Addresses(std::vector<unsigned char>& buffer, std::vector<Ipv6AddressRow>& out);

}  // namespace ostrel
