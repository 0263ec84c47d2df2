#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/extra_system_info.h"
#include "platform/linux/kernel_files.h"
#include "platform/linux/wireless_bitrate.h"

namespace ostrel {

struct WirelessLine {
    std::string name;
    double signalDbm = 0.0;
};

// /proc/net/wireless: two header lines, then "iface: status link level noise ...",
// the level in dBm with a trailing dot (cfg80211's wireless-extensions view).
void ParseProcNetWireless(std::string_view text, std::vector<WirelessLine>& out);

// /proc/net/if_inet6: "address ifindex prefixlen scope flags name", the address
// as 32 hex digits (scope 00 is global). The global addresses, in the short
// form, first one per interface.
void ParseIfInet6(std::string_view text, std::vector<Ipv6AddressRow>& out);

// Wi-Fi signals and IPv6 addresses of <root>; each interface's index from
// /sys/class/net/<name>/ifindex, and for this machine ("/") the network's name
// and the link's bit rate from nl80211.
class NetExtrasReader {
public:
    explicit NetExtrasReader(std::string root);
    int ReadWifi(std::vector<WifiReading>& out);
    int ReadIpv6(std::vector<Ipv6AddressRow>& out);

private:
    std::string root_;
    KernelFile wireless_;
    KernelFile inet6_;
    std::vector<WirelessLine> lines_;
    WirelessBitrateReader nl80211_;
    bool liveSystem_;  // nl80211 speaks of this machine only, not of a fixture tree
};

}  // namespace ostrel
