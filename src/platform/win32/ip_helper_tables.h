#pragma once
// The interface table's row type needs the IP definitions first.
#include <winsock2.h>
#include <ws2ipdef.h>
#include <iphlpapi.h>
#include <netioapi.h>

#include <vector>

#include "platform/system_info.h"

namespace ostrel {

// One row of the system's interface table as the samplers take it, with the
// 64-bit byte counters and link speed, and the description in UTF-8.
InterfaceRow InterfaceRowFrom(const MIB_IF_ROW2& row);

// The operational status in the older table's numbers, which the samplers
// and the settings were made with.
uint32_t OperStatusFrom(IF_OPER_STATUS status);

// The IPv4 address table (GetIpAddrTable). The byte buffer is the caller's
// and only grows, so a steady system asks for no memory between ticks.
int ReadIpAddressTable(std::vector<unsigned char>& buffer, std::vector<IpAddressRow>& rows);

// The interface table with 64-bit counters (GetIfTable2).
int ReadInterfaceTable(std::vector<InterfaceRow>& rows);

}  // namespace ostrel
