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
// rate between the last two collections of its query, as counters of rates
// are. Several queries may be open; each collection reads only the files its
// own counters need, so a query of processors never reads the disks.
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
    struct Query {
        bool open = false;
        bool wantsProcessors = false;
        bool wantsDisks = false;
        Snapshot snapshots[2];
        int latest = 0;
        int collections = 0;
    };
    struct Counter {
        CounterQueryHandle query = 0;
        CounterPath path;
    };
    Query* Find(CounterQueryHandle query);
    static bool ReadProcessor(const Query& query, const CounterPath& path, double& value);
    static bool ReadDisk(const Query& query, CounterKind kind, double& value);

    ProcStatReader& stats_;
    double sharedReadAge_;
    DiskTotalsReader disks_;
    std::vector<Query> queries_;     // handle q is queries_[q - 1]
    std::vector<Counter> counters_;  // handle k is counters_[k - 1]
};

}  // namespace ostrel
