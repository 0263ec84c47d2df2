/*
 * Joins two PDH counter arrays into one list with a read and a write byte total per physical disk.
 * Read goes through Prepare, which opens the query and adds both counters on the first call only,
 * then collects once and reads both arrays, so a disk's two totals come from the same sample.
 * DiskCountersFromInstances matches them by exact instance name and sorts the pairs. If a step
 * fails, Read returns 0 with an empty list.
 */
#include "platform/win32/pdh_disk_counters.h"

#include <algorithm>
#include <climits>

namespace ostrel {
namespace {

// The disk number an instance name begins with; names without one go last.
long DiskNumber(const std::string& name) {
    long number = 0;
    std::size_t i = 0;
    // The limit is tested before the multiplication, so number * 10 + 9 cannot overflow.
    while (i < name.size() && name[i] >= '0' && name[i] <= '9' && number < LONG_MAX / 10) {
        number = number * 10 + (name[i] - '0');
        ++i;
    }
    return i == 0 ? LONG_MAX : number;
}

}  // namespace

void DiskCountersFromInstances(const std::vector<PdhInstanceValue>& reads,
                               const std::vector<PdhInstanceValue>& writes,
                               std::vector<DiskCounterReading>& out) {
    out.clear();
    for (const PdhInstanceValue& read : reads) {
        if (read.name == "_Total" || read.raw < 0) continue;
        const auto write = std::find_if(writes.begin(), writes.end(), [&](const PdhInstanceValue& w) {
            return w.name == read.name;
        });
        if (write == writes.end() || write->raw < 0) continue;
        out.push_back({read.name, static_cast<uint64_t>(read.raw), static_cast<uint64_t>(write->raw)});
    }
    // "10 E:" goes after "2 D:" because 10 and 2 are compared as numbers. Names without a number
    // tie at LONG_MAX, and the stable sort leaves them in the order of reads.
    std::stable_sort(out.begin(), out.end(),
                     [](const DiskCounterReading& a, const DiskCounterReading& b) {
                         return DiskNumber(a.device) < DiskNumber(b.device);
                     });
}

bool PdhDiskCounters::Prepare() {
    if (tried_) return reads_ != 0;
    tried_ = true;
    query_ = pdh_.Open();
    reads_ = pdh_.Add(query_, "\\PhysicalDisk(*)\\Disk Read Bytes/sec");
    writes_ = pdh_.Add(query_, "\\PhysicalDisk(*)\\Disk Write Bytes/sec");
    if (reads_ == 0 || writes_ == 0) {
        pdh_.Close(query_);
        // Both handles are cleared even if one was added, since later calls judge the set-up by
        // reads_ alone.
        query_ = reads_ = writes_ = 0;
        return false;
    }
    return true;
}

int PdhDiskCounters::Read(std::vector<DiskCounterReading>& out) {
    out.clear();
    if (!Prepare() || pdh_.Collect(query_) != 1 || pdh_.ReadRawArray(reads_, readValues_) != 1 ||
        pdh_.ReadRawArray(writes_, writeValues_) != 1) {
        return 0;
    }
    DiskCountersFromInstances(readValues_, writeValues_, out);
    return out.empty() ? 0 : 1;
}

}  // namespace ostrel
