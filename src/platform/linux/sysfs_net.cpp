#include "platform/linux/sysfs_net.h"

#include <algorithm>
#include <cstring>

#include "platform/linux/kernel_files.h"
#include "platform/linux/kernel_text.h"

namespace ostrel {

namespace {

constexpr uint64_t ArphrdEther = 1;
constexpr uint64_t ArphrdPpp = 512;
constexpr uint64_t ArphrdTunnel = 768;
constexpr uint64_t ArphrdTunnel6 = 769;
constexpr uint64_t ArphrdLoopback = 772;
constexpr uint64_t ArphrdSit = 776;
constexpr uint64_t ArphrdIpGre = 778;
constexpr uint64_t ArphrdIeee80211 = 801;
constexpr uint64_t ArphrdIeee80211Radiotap = 803;
constexpr uint64_t IffUp = 0x1;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

uint64_t ReadNumber(const KernelPath& path) {
    char buffer[64];
    uint64_t value = 0;
    return ParseUnsigned(ReadAttribute(path, buffer, sizeof buffer), value) ? value : 0;
}

KernelPath InterfacePath(const std::string& root, std::string_view name,
                         std::string_view attribute) {
    KernelPath path(root);
    path.Add("sys/class/net").Add(name).Add(attribute);
    return path;
}

void ReadInterface(const std::string& root, std::string_view name, InterfaceRow& row) {
    char buffer[128];
    row = InterfaceRow{};
    row.ifIndex = static_cast<uint32_t>(ReadNumber(InterfacePath(root, name, "ifindex")));
    row.type = InterfaceTypeFromArphrd(ReadNumber(InterfacePath(root, name, "type")));
    ParseHardwareAddress(ReadAttribute(InterfacePath(root, name, "address"), buffer, sizeof buffer),
                         row);
    const uint64_t flags =
        ParseHexFlags(ReadAttribute(InterfacePath(root, name, "flags"), buffer, sizeof buffer));
    row.operStatus = OperStatusFrom(
        ReadAttribute(InterfacePath(root, name, "operstate"), buffer, sizeof buffer), flags);
    row.speed = LinkSpeedBits(ReadAttribute(InterfacePath(root, name, "speed"), buffer, sizeof buffer));
    // The counters are 64-bit here; the table's are 32-bit and wrap.
    row.outOctets =
        static_cast<uint32_t>(ReadNumber(InterfacePath(root, name, "statistics/tx_bytes")));
    row.inOctets =
        static_cast<uint32_t>(ReadNumber(InterfacePath(root, name, "statistics/rx_bytes")));
    const size_t length = std::min(name.size(), row.description.size());
    std::memcpy(row.description.data(), name.data(), length);
    row.descriptionLength = static_cast<uint32_t>(length);
}

}  // namespace

uint32_t InterfaceTypeFromArphrd(uint64_t arphrd) {
    switch (arphrd) {
        case ArphrdEther: return InterfaceTypeEthernet;
        case ArphrdLoopback: return InterfaceTypeLoopback;
        case ArphrdPpp: return InterfaceTypePpp;
        case ArphrdIeee80211:
        case ArphrdIeee80211Radiotap: return InterfaceTypeWireless;
        case ArphrdTunnel:
        case ArphrdTunnel6:
        case ArphrdSit:
        case ArphrdIpGre: return InterfaceTypeTunnel;
        default: return InterfaceTypeOther;
    }
}

uint32_t OperStatusFrom(std::string_view operstate, uint64_t flags) {
    if (operstate == "up") return OperStatusOperational;
    if (operstate == "unknown") return (flags & IffUp) ? OperStatusOperational
                                                       : OperStatusNonOperational;
    if (operstate == "dormant") return OperStatusConnecting;
    return OperStatusNonOperational;
}

bool ParseHardwareAddress(std::string_view text, InterfaceRow& row) {
    row.physAddr.fill(0);
    row.physAddrLength = 0;
    size_t count = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        if (pos + 2 > text.size()) return false;
        const int high = HexDigit(text[pos]);
        const int low = HexDigit(text[pos + 1]);
        if (high < 0 || low < 0) return false;
        if (count < row.physAddr.size()) {
            row.physAddr[count] = static_cast<uint8_t>(high * 16 + low);
        }
        ++count;
        pos += 2;
        if (pos < text.size() && text[pos++] != ':') return false;
    }
    row.physAddrLength = static_cast<uint32_t>(std::min(count, row.physAddr.size()));
    return count > 0;
}

uint32_t LinkSpeedBits(std::string_view text) {
    uint64_t megabits = 0;
    if (!ParseUnsigned(text, megabits)) return 0;  // also "-1": no link speed known
    const uint64_t limit = 0xFFFFFFFFu / 1'000'000u;
    if (megabits > limit) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(megabits * 1'000'000u);
}

uint64_t ParseHexFlags(std::string_view text) {
    if (text.substr(0, 2) != "0x") return 0;
    uint64_t value = 0;
    for (char c : text.substr(2)) {
        const int digit = HexDigit(c);
        if (digit < 0 || value > (UINT64_MAX >> 4)) return 0;
        value = value * 16 + static_cast<uint64_t>(digit);
    }
    return value;
}

int ReadInterfaceTable(const std::string& root, std::vector<InterfaceRow>& rows) {
    KernelPath folder(root);
    folder.Add("sys/class/net");
    DirectoryReader reader(folder);
    if (!reader.is_open()) return 0;
    size_t count = 0;
    std::string_view name;
    while (reader.Next(name)) {
        if (count == rows.size()) rows.emplace_back();
        ReadInterface(root, name, rows[count]);
        if (rows[count].ifIndex != 0) ++count;
    }
    rows.resize(count);
    return 1;
}

}  // namespace ostrel
