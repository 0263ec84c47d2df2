/*
 * Lists the processes of /proc with their name, processor time and resident size. For each numeric
 * folder, Read has ReadStat fetch the stat line into the shared buffer stat_ and ParseProcPidStat
 * split it, then converts ticks and pages to 100 ns units and bytes. The parsed name points into
 * that buffer, so it is copied out before the next process is read.
 */
#include "platform/linux/proc_processes.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/linux/kernel_text.h"
#include "platform/linux/proc_load.h"

namespace ostrel {
namespace {

// Field numbers of proc(5), counted from 1 with the name as field 2.
constexpr int kFirstFieldAfterName = 3;
constexpr int kUtime = 14;
constexpr int kStime = 15;
constexpr int kStartTime = 22;
constexpr int kRss = 24;

constexpr uint64_t k100nsPerSecond = 10000000;

}  // namespace

bool ParseProcPidStat(std::string_view text, ProcStatFields& out) {
    // "7 (a) b) S" gives the name "a) b", and the fields go on from "S".
    const size_t open = text.find('(');
    const size_t close = text.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
        return false;
    }
    out.name = text.substr(open + 1, close - open - 1);
    std::string_view rest = text.substr(close + 1);
    int found = 0;
    // Unwanted fields are stepped over one by one; utime, field 14, is the twelfth after the name.
    // A line that ends before field 24 is refused.
    for (int field = kFirstFieldAfterName; field <= kRss; ++field) {
        const std::string_view value = NextField(rest);
        if (value.empty()) return false;
        uint64_t* target = field == kUtime       ? &out.utime
                           : field == kStime     ? &out.stime
                           : field == kStartTime ? &out.startTime
                           : field == kRss       ? &out.rssPages
                                                 : nullptr;
        if (target == nullptr) continue;
        int64_t signedValue = 0;
        // rss can be negative for a moment on some kernels; it counts as none.
        if (!ParseSigned(value, signedValue)) return false;
        *target = signedValue < 0 ? 0 : static_cast<uint64_t>(signedValue);
        ++found;
    }
    return found == 4;
}

// A tick rate of 0 becomes 100, since Read divides by it.
ProcProcessReader::ProcProcessReader(std::string root, uint64_t ticksPerSecond, uint64_t pageSize)
    : root_(std::move(root)), ticksPerSecond_(ticksPerSecond ? ticksPerSecond : 100),
      pageSize_(pageSize) {}

ProcProcessReader::~ProcProcessReader() {
    if (procFd_ >= 0) close(procFd_);
}

// A stat line is a few hundred bytes; one that does not fit is not one.
bool ProcProcessReader::ReadStat(std::string_view pid, std::string_view& text) {
    char relative[64];
    // Six more bytes are needed: five for "/stat" and one for the terminator.
    if (pid.size() + 6 > sizeof relative) return false;
    pid.copy(relative, pid.size());
    std::string_view("/stat").copy(relative + pid.size(), 5);
    relative[pid.size() + 5] = '\0';
    const int fd = openat(procFd_, relative, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const ssize_t n = read(fd, stat_, sizeof stat_);
    close(fd);
    // A full buffer may hold a cut line, so at most 1023 bytes are accepted.
    if (n <= 0 || static_cast<size_t>(n) == sizeof stat_) return false;
    text = std::string_view(stat_, static_cast<size_t>(n));
    return true;
}

int ProcProcessReader::Read(std::vector<ProcessReading>& out) {
    KernelPath procPath(root_);
    procPath.Add("proc");
    if (!proc_.is_open() ? !proc_.Open(procPath) : !proc_.Rewind()) return 0;
    // This descriptor serves openat; it is opened once and kept until the destructor.
    if (procFd_ < 0) procFd_ = open(procPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (procFd_ < 0) return 0;
    size_t count = 0;
    std::string_view name;
    while (proc_.Next(name)) {
        if (!IsProcessEntry(name)) continue;
        ProcStatFields fields;
        std::string_view text;
        // A process that ended since the folder was listed is simply not there.
        if (!ReadStat(name, text) || !ParseProcPidStat(text, fields)) continue;
        uint64_t pid = 0;
        ParseUnsigned(name, pid);
        // Rows of an earlier call are overwritten in place, which reuses their storage; the resize
        // at the end drops those left over.
        if (count == out.size()) out.emplace_back();
        ProcessReading& p = out[count++];
        p.pid = static_cast<int32_t>(pid);
        p.startTime = fields.startTime;
        p.name.assign(fields.name);
        // At 100 ticks a second a tick is 100000 units, so 250 ticks give 25000000, or 2.5
        // seconds.
        p.cpuTime100ns = (fields.utime + fields.stime) * (k100nsPerSecond / ticksPerSecond_);
        p.residentBytes = fields.rssPages * pageSize_;
    }
    out.resize(count);
    return 1;
}

}  // namespace ostrel
