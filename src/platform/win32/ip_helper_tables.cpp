#include "platform/win32/ip_helper_tables.h"

#include <algorithm>
#include <cstring>

#include "base/utf8_text.h"
#include "platform/win32/wide_text.h"

namespace ostrel {

uint32_t OperStatusFrom(IF_OPER_STATUS status) {
    switch (status) {
        case IfOperStatusUp:
            return OperStatusOperational;
        case IfOperStatusDormant:
            return OperStatusConnecting;
        default:
            return OperStatusNonOperational;
    }
}

InterfaceRow InterfaceRowFrom(const MIB_IF_ROW2& row) {
    InterfaceRow out;
    out.ifIndex = row.InterfaceIndex;
    out.type = row.Type;
    out.physAddrLength = std::min<uint32_t>(row.PhysicalAddressLength, out.physAddr.size());
    std::copy_n(row.PhysicalAddress, out.physAddrLength, out.physAddr.begin());

    const std::wstring_view wide(row.Description, wcsnlen(row.Description, IF_MAX_STRING_SIZE));
    const std::string description = Utf8FromWide(wide);
    const std::string_view kept = Utf8Prefix(description, out.description.size());
    std::memcpy(out.description.data(), kept.data(), kept.size());
    out.descriptionLength = static_cast<uint32_t>(kept.size());

    // A link that is down reports no speed (0), some drivers the largest value.
    const ULONG64 speed = row.TransmitLinkSpeed;
    out.speed = speed == 0 || speed == ~ULONG64{0} ? LinkSpeedUnknown : speed;
    out.operStatus = OperStatusFrom(row.OperStatus);
    out.outOctets = row.OutOctets;
    out.inOctets = row.InOctets;
    return out;
}

int ReadIpAddressTable(std::vector<unsigned char>& buffer, std::vector<IpAddressRow>& rows) {
    rows.clear();
    // The table can grow between asking its size and fetching it: ask again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        ULONG size = static_cast<ULONG>(buffer.size());
        auto* table = buffer.empty() ? nullptr : reinterpret_cast<MIB_IPADDRTABLE*>(buffer.data());
        const DWORD rc = GetIpAddrTable(table, &size, FALSE);
        if (rc == ERROR_INSUFFICIENT_BUFFER) {
            buffer.resize(size);
            continue;
        }
        if (rc != NO_ERROR || !table) return 0;
        for (DWORD i = 0; i < table->dwNumEntries; ++i) {
            const MIB_IPADDRROW& row = table->table[i];
            // dwAddr and dwMask are in network order, first octet in the lowest byte.
            rows.push_back({row.dwAddr, row.dwIndex, row.dwMask});
        }
        return 1;
    }
    return 0;
}

int ReadInterfaceTable(std::vector<InterfaceRow>& rows) {
    rows.clear();
    MIB_IF_TABLE2* table = nullptr;
    if (GetIfTable2(&table) != NO_ERROR || !table) return 0;
    for (ULONG i = 0; i < table->NumEntries; ++i) rows.push_back(InterfaceRowFrom(table->Table[i]));
    FreeMibTable(table);
    return 1;
}

}  // namespace ostrel
