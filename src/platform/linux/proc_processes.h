#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/extra_system_info.h"
#include "platform/linux/kernel_files.h"

namespace ostrel {

// The fields of /proc/[pid]/stat that rank a process (proc(5), "/proc/pid/stat"):
// its name in parentheses (which may itself hold spaces and parentheses, so the
// fields are counted from the last ')'), utime and stime, starttime in clock
// ticks, rss in pages.
struct ProcStatFields {
    std::string_view name;
    uint64_t utime = 0;
    uint64_t stime = 0;
    uint64_t startTime = 0;
    uint64_t rssPages = 0;
};

bool ParseProcPidStat(std::string_view text, ProcStatFields& out);

// Every process of <root>/proc with its name, processor time and resident size.
// Each stat file is opened relative to the open /proc folder, which spares the
// kernel the path walk that is most of the cost of a listing.
class ProcProcessReader {
public:
    ProcProcessReader(std::string root, uint64_t ticksPerSecond, uint64_t pageSize);
    ~ProcProcessReader();
    ProcProcessReader(const ProcProcessReader&) = delete;
    ProcProcessReader& operator=(const ProcProcessReader&) = delete;
    int Read(std::vector<ProcessReading>& out);

private:
    bool ReadStat(std::string_view pid, std::string_view& text);

    std::string root_;
    uint64_t ticksPerSecond_;
    uint64_t pageSize_;
    DirectoryReader proc_;
    int procFd_ = -1;
    char stat_[1024];
};

}  // namespace ostrel
