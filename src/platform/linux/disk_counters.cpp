/*
 * Lists the transferred bytes of each physical disk by reading /proc/diskstats and leaving out the
 * devices whose /sys/block link is missing or virtual. The verdict on a name is kept for the
 * reader's lifetime, so repeated reads follow no links for known devices.
 */
#include "platform/linux/disk_counters.h"

#include <algorithm>

namespace ostrel {

DiskCountersReader::DiskCountersReader(std::string root) : root_(std::move(root)) {
    KernelPath path(root_);
    path.Add("proc/diskstats");
    file_ = KernelFile(path);
}

// Looked up once per device name; partitions have no /sys/block entry.
bool DiskCountersReader::IsPhysical(const DiskStatLine& line) {
    const std::string name(line.Name());
    if (std::find(physical_.begin(), physical_.end(), name) != physical_.end()) return true;
    if (std::find(virtual_.begin(), virtual_.end(), name) != virtual_.end()) return false;
    KernelPath link(root_);
    link.Add("sys/block").Add(name);
    char buffer[512];
    const bool physical = IsPhysicalDiskLink(ReadLinkTarget(link, buffer, sizeof buffer));
    (physical ? physical_ : virtual_).push_back(name);
    return physical;
}

int DiskCountersReader::Read(std::vector<DiskCounterReading>& out) {
    out.clear();
    if (file_.Read() != 1) return 0;
    ParseDiskstats(file_.view(), lines_);
    for (const DiskStatLine& line : lines_) {
        if (!IsPhysical(line)) continue;
        // These are the kernel's running counts, not rates: 8 sectors are reported as 4096 bytes.
        out.push_back({std::string(line.Name()), line.sectorsRead * DiskStatSectorBytes,
                       line.sectorsWritten * DiskStatSectorBytes});
    }
    return 1;
}

}  // namespace ostrel
