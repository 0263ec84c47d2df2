#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/linux/kernel_files.h"
#include "platform/linux/link_stats.h"
#include "platform/linux/netlink_watch.h"
#include "platform/linux/wireless_bitrate.h"
#include "platform/system_info.h"

namespace ostrel {

// The interface table from /sys/class/net/<name>/, whose attributes are
// described in Documentation/ABI/testing/sysfs-class-net and, for operstate,
// Documentation/networking/operstates.rst.

// ARPHRD_* hardware types as the interface types the program knows.
uint32_t InterfaceTypeFromArphrd(uint64_t arphrd);

// "up" is operational; "unknown" (drivers that do not track the link, such as
// the loopback) counts as operational while the interface is up in flags;
// "dormant" is still connecting; everything else is not operational.
uint32_t OperStatusFrom(std::string_view operstate, uint64_t flags);

// "aa:bb:cc:dd:ee:ff" (any number of bytes, at most eight kept) into the row;
// false for text that is not hexadecimal pairs joined by colons.
bool ParseHardwareAddress(std::string_view text, InterfaceRow& row);

// The speed attribute in Mbit/s as bit/s; LinkSpeedUnknown for -1, 0 (which
// virtual devices report) and anything unreadable.
uint64_t LinkSpeedBits(std::string_view text);

// "0x1003" as a number; 0 for anything else.
uint64_t ParseHexFlags(std::string_view text);

// One row per folder of <root>/sys/class/net. The folder and the attribute
// files of each interface stay open between reads; an interface is opened
// when it appears and closed when it goes. On the running system (root "" or
// "/") the kernel's link notifications (RTMGRP_LINK) say when interfaces
// come, go, or change state, address or flags; while they are silent a read
// takes only the counters, from one statistics dump for all interfaces, and
// the link speeds, which change without notice and are read once a second.
// A Wi-Fi interface's speed is the bit rate its driver reports through
// nl80211.
class InterfaceTableReader {
public:
    explicit InterfaceTableReader(std::string root);
    // Fills rows, reusing their storage; 0 when the folder cannot be listed.
    int Read(std::vector<InterfaceRow>& rows);

private:
    struct Interface {
        std::string name;
        bool listed = false;
        bool shown = false;  // a row of the last full read
        bool up = false;     // operational: only then is there a link speed
        bool wireless = false;  // Wi-Fi, whose speed is the driver's bit rate
        uint64_t linkSpeed = LinkSpeedUnknown;
        double speedAt = -1.0;  // when the speed was read, monotonic seconds
        uint32_t ifIndex = 0;
        uint32_t type = 0;
        InterfaceRow attributes;  // the row without speed and counters
        KernelFile address, flags, operstate, speed, txBytes, rxBytes;
    };
    void Open(Interface& entry, std::string_view name);
    bool FillAttributes(Interface& entry);
    // Counters from the statistics dump when given, else from sysfs.
    bool FillCounters(Interface& entry, InterfaceRow& row, const LinkCounters* counters);
    uint64_t Speed(Interface& entry);
    uint64_t WirelessSpeed(Interface& entry);
    const LinkCounters* DumpedCounters(uint32_t ifIndex, size_t& next) const;
    void ListFolder();
    int ReadAll(std::vector<InterfaceRow>& rows);
    bool ReadCounters(std::vector<InterfaceRow>& rows);

    std::string root_;
    DirectoryReader folder_;
    std::vector<Interface> interfaces_;
    bool watched_ = false;  // the running system's table, which notifications follow
    bool loaded_ = false;   // the last full read stands, as far as the watch knows
    NetlinkWatch watch_;
    WirelessBitrateReader bitrates_;
    LinkStatsReader stats_;
    std::vector<LinkCounters> linkCounters_;
};

}  // namespace ostrel
