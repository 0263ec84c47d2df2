/*
 * Turns the kernel's wireless and IPv6 tables into rows for the caller. ReadWifi parses its table
 * into lines_, then adds each interface's index from sysfs and, on the live system, the network
 * name and bit rate from nl80211. ReadIpv6 passes its file straight to ParseIfInet6. Neither
 * leaves old rows in the output, even when the read fails.
 */
#include "platform/linux/net_extras.h"

#include <arpa/inet.h>

#include <cstdlib>
#include <limits>

#include "platform/linux/kernel_text.h"

namespace ostrel {
namespace {

// Marks a figure that is not known, where 0 could pass for a reading. NaN compares unequal even to
// itself, so it takes std::isnan to test for it.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

KernelPath PathOf(const std::string& root, std::string_view file) {
    KernelPath path(root);
    path.Add(file);
    return path;
}

}  // namespace

void ParseProcNetWireless(std::string_view text, std::vector<WirelessLine>& out) {
    out.clear();
    std::string_view line;
    while (NextLine(text, line)) {
        const size_t colon = line.find(':');
        // Header lines have a '|' before any colon.
        if (colon == std::string_view::npos || line.substr(0, colon).find('|') != line.npos) {
            continue;
        }
        std::string_view rest = line.substr(colon + 1);
        NextField(rest);  // status
        NextField(rest);  // link quality
        // strtod needs a closing zero, which a view into the text does not have, hence the copy.
        std::string level(NextField(rest));
        if (!level.empty() && level.back() == '.') level.pop_back();
        char* end = nullptr;
        const double dbm = std::strtod(level.c_str(), &end);
        WirelessLine w;
        w.name = std::string(TrimBlanks(line.substr(0, colon)));
        // The whole text must be a number: "-56." gives -56, but "-56x" gives NaN. The interface
        // is listed either way.
        w.signalDbm = !level.empty() && end == level.c_str() + level.size() ? dbm : kNoValue;
        out.push_back(std::move(w));
    }
}

void ParseIfInet6(std::string_view text, std::vector<Ipv6AddressRow>& out) {
    out.clear();
    std::string_view line;
    while (NextLine(text, line)) {
        const std::string_view hex = NextField(line);
        const std::string_view index = NextField(line);
        NextField(line);  // prefix length
        const std::string_view scope = NextField(line);
        if (hex.size() != 32 || scope != "00") continue;
        unsigned char bytes[16];
        bool valid = true;
        for (int i = 0; i < 16 && valid; ++i) {
            // Two digits make one byte: "fe" is 15 * 16 + 14 = 254. The loop stops at the first
            // bad digit, and the half-filled bytes are then never used.
            const int hi = HexDigit(hex[2 * i]);
            const int lo = HexDigit(hex[2 * i + 1]);
            valid = hi >= 0 && lo >= 0;
            bytes[i] = static_cast<unsigned char>(hi * 16 + lo);
        }
        uint32_t ifIndex = 0;
        // The index is hexadecimal as well: "1a" means interface 26.
        for (char c : index) {
            const int d = HexDigit(c);
            if (d < 0) valid = false;
            ifIndex = ifIndex * 16 + static_cast<uint32_t>(d < 0 ? 0 : d);
        }
        char shortForm[INET6_ADDRSTRLEN];
        if (!valid || inet_ntop(AF_INET6, bytes, shortForm, sizeof shortForm) == nullptr) continue;
        bool known = false;
        // The first address in file order wins; later ones of the same interface are dropped.
        for (const Ipv6AddressRow& row : out) known = known || row.ifIndex == ifIndex;
        if (!known) out.push_back({ifIndex, shortForm});
    }
}

// The parameter is moved from at once, so the other members are built from root_, which must stay
// declared before them.
NetExtrasReader::NetExtrasReader(std::string root)
    : root_(std::move(root)),
      wireless_(PathOf(root_, "proc/net/wireless")),
      inet6_(PathOf(root_, "proc/net/if_inet6")),
      liveSystem_(root_ == "/") {}

int NetExtrasReader::ReadWifi(std::vector<WifiReading>& out) {
    out.clear();
    if (wireless_.Read() != 1) return 0;
    ParseProcNetWireless(wireless_.view(), lines_);
    for (const WirelessLine& line : lines_) {
        KernelPath path(root_);
        path.Add("sys/class/net").Add(line.name).Add("ifindex");
        char buffer[32];
        uint64_t index = 0;
        ParseUnsigned(ReadAttribute(path, buffer, sizeof buffer), index);
        WifiReading w;
        w.ifIndex = static_cast<uint32_t>(index);
        w.signalDbm = line.signalDbm;
        w.bitRate = kNoValue;
        uint64_t bits = 0;
        // Index 0 belongs to no interface, so nl80211 is not asked about it and the bit rate stays
        // NaN.
        if (liveSystem_ && w.ifIndex != 0) {
            nl80211_.ReadSsid(w.ifIndex, w.ssid);
            if (nl80211_.Read(w.ifIndex, bits) == 1) w.bitRate = static_cast<double>(bits);
        }
        out.push_back(std::move(w));
    }
    // No wireless interface counts as a failure, whereas ReadIpv6 succeeds with an empty list.
    return out.empty() ? 0 : 1;
}

int NetExtrasReader::ReadIpv6(std::vector<Ipv6AddressRow>& out) {
    if (inet6_.Read() != 1) {
        out.clear();
        return 0;
    }
    ParseIfInet6(inet6_.view(), out);
    return 1;
}

}  // namespace ostrel
