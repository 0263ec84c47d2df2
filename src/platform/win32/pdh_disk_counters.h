#pragma once
#include <cstdint>
#include <vector>

#include "platform/extra_system_info.h"
#include "platform/win32/pdh_counters.h"

namespace ostrel {

// Pairs the raw values of "\PhysicalDisk(*)\Disk Read Bytes/sec" and "Disk
// Write Bytes/sec" (running byte totals) by instance, in the order of the disk
// numbers the instance names begin with ("0 C:", "1 D: E:", "2"); the
// "_Total" instance is no disk. A disk missing from either list is left out.
void DiskCountersFromInstances(const std::vector<PdhInstanceValue>& reads,
                               const std::vector<PdhInstanceValue>& writes,
                               std::vector<DiskCounterReading>& out);

// The physical disks' byte totals through PDH, which needs no rights. The
// counters are added once: their object is there from boot or not at all
// (performance counters switched off), and disks that come later show up as
// new instances of the same counters.
class PdhDiskCounters {
public:
    int Read(std::vector<DiskCounterReading>& out);

private:
    bool Prepare();

    PdhCounters pdh_;
    CounterQueryHandle query_ = 0;
    CounterHandle reads_ = 0;
    CounterHandle writes_ = 0;
    bool tried_ = false;
    std::vector<PdhInstanceValue> readValues_;
    std::vector<PdhInstanceValue> writeValues_;
};

}  // namespace ostrel
