#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/linux/kernel_files.h"

namespace ostrel {

// One line of /proc/diskstats (Documentation/admin-guide/iostats.rst).
// Sectors are 512-byte units whatever the device's own sector size.
struct DiskStatLine {
    uint32_t major = 0;
    uint32_t minor = 0;
    std::array<char, 32> name{};
    uint64_t sectorsRead = 0;
    uint64_t sectorsWritten = 0;

    std::string_view Name() const { return std::string_view(name.data()); }
};

struct DiskTotals {
    uint64_t bytesRead = 0;
    uint64_t bytesWritten = 0;
};

constexpr uint64_t DiskStatSectorBytes = 512;

// Lines that do not have the first ten fields are skipped.
void ParseDiskstats(std::string_view text, std::vector<DiskStatLine>& lines);

// A whole disk appears in /sys/block as a link into the device tree;
// loop, ram, device-mapper and md devices link below devices/virtual and only
// repeat what the disks beneath them transfer.
bool IsPhysicalDiskLink(std::string_view linkTarget);

// Sums the bytes of the physical whole disks of <root>/proc/diskstats. Which
// lines are physical is looked up in <root>/sys/block again only when the
// set of devices changes. The first read gives the disks' counts; each later
// one adds what every disk seen both times transferred since, so the totals
// only grow: a disk that comes (a USB disk plugged in) starts from its own
// counts, and one that goes or whose counts start again (a driver reloaded)
// gives no negative transfer and no spike.
class DiskTotalsReader {
public:
    explicit DiskTotalsReader(std::string root);
    // 1, or 0 when /proc/diskstats cannot be read or holds no device line.
    int Read(DiskTotals& totals);

private:
    bool SameDevicesAsBefore() const;
    void ClassifyDevices();

    std::string root_;
    KernelFile file_;
    std::vector<DiskStatLine> lines_;
    std::vector<DiskStatLine> knownLines_;
    std::vector<uint8_t> physical_;
    std::vector<DiskStatLine> previous_;  // the physical disks of the last read
    bool started_ = false;
    DiskTotals running_;
};

}  // namespace ostrel
