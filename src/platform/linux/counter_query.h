#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/linux/diskstats.h"
#include "platform/linux/kernel_files.h"
#include "platform/linux/proc_stat.h"
#include "platform/system_info.h"

namespace ostrel {

enum class CounterKind { None, ProcessorTotal, Processor, DiskBytes, DiskRead, DiskWrite };

struct CounterPath {
    CounterKind kind = CounterKind::None;
    int32_t processor = -1;  // for CounterKind::Processor
};

// The counter paths the samplers use; anything else is CounterKind::None.
CounterPath ParseCounterPath(std::string_view path);

// Busy share in percent between two readings of one processor line; false
// when no time passed between them.
bool BusyPercent(const CpuJiffies& earlier, const CpuJiffies& later, double& percent);

// The performance counters answered from /proc/stat (the processors' busy
// share) and /proc/diskstats (bytes per second of the physical disks), each a
// rate between the last two collections, as counters of rates are.
class CounterQuery {
public:
    // The processor lines come from stats: a collection takes a reading up
    // to sharedReadAge seconds old, the one the CPU sampler made in the same
    // tick.
    CounterQuery(std::string root, ProcStatReader& stats, double sharedReadAge = 0.1);

    CounterQueryHandle Open();
    int Validate(std::string_view path);
    CounterHandle Add(CounterQueryHandle query, std::string_view path);
    int Collect(CounterQueryHandle query);
    int Read(CounterHandle counter, double& value) const;
    void Close(CounterQueryHandle query);

private:
    struct Snapshot {
        ProcStat stat;
        DiskTotals disks;
        double seconds = 0;
    };
    bool ReadProcessor(const CounterPath& path, double& value) const;
    bool ReadDisk(CounterKind kind, double& value) const;

    ProcStatReader& stats_;
    double sharedReadAge_;
    DiskTotalsReader disks_;
    bool open_ = false;
    bool wantsProcessors_ = false;
    bool wantsDisks_ = false;
    std::vector<CounterPath> counters_;  // handle k is counters_[k - 1]
    Snapshot snapshots_[2];
    int latest_ = 0;
    int collections_ = 0;
};

}  // namespace ostrel
