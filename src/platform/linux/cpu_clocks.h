#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/linux/kernel_files.h"

namespace ostrel {

// The "cpu MHz" lines of /proc/cpuinfo, in processor order: the clocks of a
// machine without cpufreq (most virtual machines).
void ParseCpuinfoClocks(std::string_view text, std::vector<double>& mhz);

// The current clock of each processor: cpufreq's scaling_cur_freq in kHz
// (Documentation/admin-guide/pm/cpufreq.rst) under
// <root>/sys/devices/system/cpu/cpuN/cpufreq, else /proc/cpuinfo.
class CpuClockReader {
public:
    explicit CpuClockReader(std::string root);
    int Read(std::vector<double>& mhz);

private:
    void Scan();

    std::string root_;
    std::vector<KernelFile> files_;
    bool scanned_ = false;
    KernelFile cpuinfo_;
};

}  // namespace ostrel
