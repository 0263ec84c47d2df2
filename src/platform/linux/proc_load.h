#pragma once
#include <string>
#include <string_view>

#include "platform/extra_system_info.h"
#include "platform/linux/kernel_files.h"

namespace ostrel {

// /proc/loadavg (Documentation/filesystems/proc.rst, "loadavg"): the three load
// averages, then "runnable/existing" scheduling entities, which are threads.
bool ParseLoadavg(std::string_view text, LoadReading& out);

// /proc/uptime: seconds since boot, then idle seconds.
bool ParseUptime(std::string_view text, double& seconds);

// Whether a /proc entry is a process: its name is all digits.
bool IsProcessEntry(std::string_view name);

// Load, uptime, and the number of processes (the numeric folders of /proc).
class ProcLoadReader {
public:
    explicit ProcLoadReader(std::string root);
    int Read(LoadReading& out);

private:
    std::string root_;
    KernelFile loadavg_;
    KernelFile uptime_;
    DirectoryReader proc_;
};

}  // namespace ostrel
