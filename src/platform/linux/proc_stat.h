#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/linux/kernel_files.h"
#include "platform/system_info.h"

namespace ostrel {

// Processor time from /proc/stat, in the kernel's clock ticks (USER_HZ).
struct CpuJiffies {
    uint64_t user = 0;
    uint64_t nice = 0;
    uint64_t system = 0;
    uint64_t idle = 0;
    uint64_t iowait = 0;
    uint64_t irq = 0;
    uint64_t softirq = 0;
    uint64_t steal = 0;

    // Waiting for input or output counts as idle: the processor was free.
    uint64_t Idle() const { return idle + iowait; }
    // Guest time is already inside user and nice, so it is not added again.
    uint64_t Total() const { return user + nice + system + idle + iowait + irq + softirq + steal; }
};

struct CpuLine {
    int32_t number = 0;
    CpuJiffies jiffies;
};

struct ProcStat {
    bool hasTotal = false;
    CpuJiffies total;
    std::vector<CpuLine> processors;  // the online processors, in file order
};

// Parses the "cpu" and "cpuN" lines of /proc/stat, as described in
// Documentation/filesystems/proc.rst ("Miscellaneous kernel statistics in
// /proc/stat"). Returns 1 when the all-processor line was found.
int ParseProcStat(std::string_view text, ProcStat& out);

const CpuLine* FindProcessor(const ProcStat& stat, int32_t number);

// Idle and elapsed time in 100 ns units. The elapsed time is the kernel's own
// count (all ticks divided by the processors), so idle and elapsed come from
// the same snapshot and a usage never mixes two clocks.
SystemTimes ToSystemTimes(const CpuJiffies& total, size_t processorCount,
                          uint64_t ticksPerSecond);

// <root>/proc/stat kept open. A reading younger than maxAgeSeconds is handed
// out again, so that the CPU sampler and the counter collection of one tick
// share one read of a file that is costly to produce.
class ProcStatReader {
public:
    explicit ProcStatReader(const std::string& root);
    // The snapshot, or nullptr when the file cannot be read or parsed.
    const ProcStat* Read(double maxAgeSeconds);

private:
    KernelFile file_;
    ProcStat stat_;
    double readAt_ = 0;
    bool valid_ = false;
};

}  // namespace ostrel
