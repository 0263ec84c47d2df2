#include "platform/linux/sysfs_net.h"

#include <linux/rtnetlink.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/linux/kernel_files.h"
#include "platform/linux/kernel_text.h"
#include "platform/linux/monotonic_clock.h"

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
constexpr double SpeedAge = 1.0;  // seconds a link speed is shown before it is read again

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

uint64_t NumberOf(std::string_view text) {
    uint64_t value = 0;
    return ParseUnsigned(text, value) ? value : 0;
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

uint64_t LinkSpeedBits(std::string_view text) {
    uint64_t megabits = 0;
    // "-1" (SPEED_UNKNOWN) does not parse; 0 is what virtual devices give.
    if (!ParseUnsigned(text, megabits) || megabits == 0) return LinkSpeedUnknown;
    const uint64_t limit = (LinkSpeedUnknown - 1) / 1'000'000u;
    return megabits > limit ? LinkSpeedUnknown : megabits * 1'000'000u;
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

void InterfaceTableReader::Open(Interface& entry, std::string_view name) {
    auto path = [&](std::string_view attribute) {
        KernelPath p(root_);
        p.Add("sys/class/net").Add(name).Add(attribute);
        return p;
    };
    entry.name.assign(name);
    // The index and the hardware type stay with a device for its lifetime.
    char buffer[64];
    entry.ifIndex = static_cast<uint32_t>(NumberOf(ReadAttribute(path("ifindex"), buffer, sizeof buffer)));
    entry.type = InterfaceTypeFromArphrd(NumberOf(ReadAttribute(path("type"), buffer, sizeof buffer)));
    entry.address = KernelFile(path("address"), KernelFileKind::Whole);
    entry.flags = KernelFile(path("flags"), KernelFileKind::Whole);
    entry.operstate = KernelFile(path("operstate"), KernelFileKind::Whole);
    entry.speed = KernelFile(path("speed"), KernelFileKind::Whole);
    entry.txBytes = KernelFile(path("statistics/tx_bytes"), KernelFileKind::Whole);
    // Documentation/ABI/stable/sysfs-class-net: only a Wi-Fi device has this folder.
    entry.wireless = access(path("wireless").c_str(), F_OK) == 0;
    entry.speedAt = -1.0;
    entry.rxBytes = KernelFile(path("statistics/rx_bytes"), KernelFileKind::Whole);
}

bool InterfaceTableReader::FillAttributes(Interface& entry) {
    InterfaceRow& row = entry.attributes;
    row = InterfaceRow{};
    row.ifIndex = entry.ifIndex;
    row.type = entry.type;
    const std::string_view operstate = entry.operstate.ReadAttribute();
    if (operstate.empty()) return false;  // the device is gone
    const uint64_t flags = operstate == "unknown" ? ParseHexFlags(entry.flags.ReadAttribute()) : 0;
    row.operStatus = OperStatusFrom(operstate, flags);
    // Documentation/ABI/testing/sysfs-class-net: the speed reads while the
    // device runs, which an "unknown" one that is up does (tun gives 10000).
    entry.up = row.operStatus == OperStatusOperational;
    ParseHardwareAddress(entry.address.ReadAttribute(), row);
    const size_t length = std::min(entry.name.size(), row.description.size());
    std::memcpy(row.description.data(), entry.name.data(), length);
    row.descriptionLength = static_cast<uint32_t>(length);
    return true;
}

// False when the counters cannot be read: the device may have gone.
uint64_t InterfaceTableReader::Speed(Interface& entry) {
    // A link speed exists only while the link is up; asked otherwise, the
    // kernel refuses (Documentation/ABI/testing/sysfs-class-net).
    if (!entry.up) return LinkSpeedUnknown;
    // A speed changes with the link, which a notification reports, or with
    // a Wi-Fi driver's rate: once a second is soon enough for both.
    const double now = MonotonicSeconds();
    if (entry.speedAt >= 0 && now - entry.speedAt < SpeedAge) return entry.linkSpeed;
    entry.speedAt = now;
    entry.linkSpeed = LinkSpeedBits(entry.speed.ReadAttribute());
    if (entry.linkSpeed == LinkSpeedUnknown && entry.wireless) entry.linkSpeed = WirelessSpeed(entry);
    return entry.linkSpeed;
}

bool InterfaceTableReader::FillCounters(Interface& entry, InterfaceRow& row,
                                        const LinkCounters* counters) {
    row = entry.attributes;
    row.speed = Speed(entry);
    if (counters != nullptr) {
        row.outOctets = counters->txBytes;
        row.inOctets = counters->rxBytes;
        return true;
    }
    const std::string_view tx = entry.txBytes.ReadAttribute();
    row.outOctets = NumberOf(tx);
    row.inOctets = NumberOf(entry.rxBytes.ReadAttribute());
    return !tx.empty();
}

uint64_t InterfaceTableReader::WirelessSpeed(Interface& entry) {
    // A fixture tree's interface indexes mean nothing to this machine's kernel.
    if (!watched_) return LinkSpeedUnknown;
    uint64_t bits = 0;
    return bitrates_.Read(entry.ifIndex, bits) == 1 ? bits : LinkSpeedUnknown;
}

void InterfaceTableReader::ListFolder() {
    FollowFolder(folder_, interfaces_,
                 [this](Interface& entry, std::string_view name) { Open(entry, name); });
}

InterfaceTableReader::InterfaceTableReader(std::string root)
    : root_(std::move(root)),
      watched_(root_.empty() || root_ == "/"),
      watch_(RTMGRP_LINK) {}

int InterfaceTableReader::Read(std::vector<InterfaceRow>& rows) {
    // Listening starts before the full read, so a change during it is seen.
    const bool watching = watched_ && watch_.Live();
    if (watching && loaded_ && !watch_.Changed() && ReadCounters(rows)) return 1;
    loaded_ = false;
    if (ReadAll(rows) != 1) return 0;
    loaded_ = watching && watch_.Live();
    return 1;
}

const LinkCounters* InterfaceTableReader::DumpedCounters(uint32_t ifIndex, size_t& next) const {
    // The dump lists the interfaces in the kernel's order, which the folder's
    // mostly follows: start where the last one was found.
    for (size_t k = 0; k < linkCounters_.size(); ++k) {
        const size_t at = (next + k) % linkCounters_.size();
        if (linkCounters_[at].ifIndex == ifIndex) {
            next = at + 1;
            return &linkCounters_[at];
        }
    }
    return nullptr;
}

bool InterfaceTableReader::ReadCounters(std::vector<InterfaceRow>& rows) {
    const bool dumped = stats_.Read(linkCounters_) == 1;
    size_t next = 0;
    size_t count = 0;
    for (Interface& entry : interfaces_) {
        if (!entry.shown) continue;
        const LinkCounters* counters = dumped ? DumpedCounters(entry.ifIndex, next) : nullptr;
        // Not in the dump: the device has gone since the last full read.
        if (dumped && counters == nullptr) return false;
        if (count == rows.size()) rows.emplace_back();
        if (!FillCounters(entry, rows[count], counters)) return false;
        ++count;
    }
    rows.resize(count);
    return true;
}

int InterfaceTableReader::ReadAll(std::vector<InterfaceRow>& rows) {
    if (!folder_.Rewind()) {
        KernelPath path(root_);
        path.Add("sys/class/net");
        if (!folder_.Open(path)) return 0;
    }
    ListFolder();
    size_t count = 0;
    for (Interface& entry : interfaces_) {
        entry.shown = false;
        if (entry.ifIndex == 0) continue;  // not an interface (bonding_masters)
        bool filled = FillAttributes(entry);
        if (!filled) {
            // A device of the same name may have replaced the one whose files we hold.
            const std::string name = entry.name;
            Open(entry, name);
            filled = entry.ifIndex != 0 && FillAttributes(entry);
        }
        if (!filled) continue;
        if (count == rows.size()) rows.emplace_back();
        entry.speedAt = -1.0;  // anything may have changed: the speed too
        FillCounters(entry, rows[count++], nullptr);
        entry.shown = true;
    }
    rows.resize(count);
    return 1;
}

}  // namespace ostrel
