#pragma once
#include <string>
#include <vector>

#include "platform/extra_system_info.h"
#include "platform/linux/diskstats.h"
#include "platform/linux/kernel_files.h"

namespace ostrel {

// The bytes read and written by each physical whole disk of <root>/proc/diskstats
// (the same disks the totals count), in the order the kernel lists them.
class DiskCountersReader {
public:
    explicit DiskCountersReader(std::string root);
    int Read(std::vector<DiskCounterReading>& out);

private:
    bool IsPhysical(const DiskStatLine& line);

    std::string root_;
    KernelFile file_;
    std::vector<DiskStatLine> lines_;
    std::vector<std::string> physical_;
    std::vector<std::string> virtual_;
};

}  // namespace ostrel
