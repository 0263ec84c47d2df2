#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/linux/netlink_messages.h"
#include "platform/linux/netlink_socket.h"

namespace ostrel {

// The bit rate a Wi-Fi driver reports for its link, through the nl80211
// generic netlink family (include/uapi/linux/nl80211.h): the station dump of
// an interface, whose one station on a client is the access point, carries
// the rate the last frames were sent at. The kernel gives no link speed for
// Wi-Fi in sysfs, so this is the speed such an interface shows.

// The family number in a reply to CTRL_CMD_GETFAMILY; 0 when it has none.
uint16_t ParseFamilyId(std::string_view bytes, uint32_t sequence, DumpState& state);

// The highest transmit bit rate among the stations of a dump, in bit/s;
// 0 while no station has reported one.
DumpState ParseStationDump(std::string_view bytes, uint32_t sequence, uint16_t family,
                           uint64_t& bitsPerSecond);

// The network name in a reply to NL80211_CMD_GET_INTERFACE (NL80211_ATTR_SSID,
// the raw bytes the access point announces); empty when the interface is not
// associated.
DumpState ParseInterfaceSsid(std::string_view bytes, uint32_t sequence, uint16_t family,
                             std::string& ssid);

class WirelessBitrateReader {
public:
    WirelessBitrateReader();

    // 1 with the rate, 0 when the system has no nl80211 or the interface
    // no station (not associated).
    int Read(uint32_t ifIndex, uint64_t& bitsPerSecond);
    // 1 with the name of the network the interface is associated with, 0 when
    // it is none or the system has no nl80211.
    int ReadSsid(uint32_t ifIndex, std::string& ssid);

private:
    bool FindFamily();
    bool Ask(uint8_t command, uint16_t flags, uint32_t ifIndex,
             const std::function<DumpState(std::string_view, uint32_t)>& parse);

    NetlinkSocket socket_;
    bool unavailable_ = false;  // the family does not exist here: not asked again
    uint16_t family_ = 0;
};

}  // namespace ostrel
