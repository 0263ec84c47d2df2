/*
 * Parses /proc/stat into tick counts for the whole machine and per processor, and converts a total
 * to 100 ns times. ProcStatReader::Read refreshes one snapshot through ParseProcStat;
 * FindProcessor and ToSystemTimes work on the figures of such a snapshot. The pointer Read returns
 * is to the reader's own snapshot, which the next refresh overwrites.
 */
#include "platform/linux/proc_stat.h"

#include "platform/linux/kernel_text.h"
#include "platform/linux/monotonic_clock.h"

namespace ostrel {

namespace {

// Older kernels give fewer columns; the missing ones stay 0.
bool ParseJiffies(std::string_view fields, CpuJiffies& out) {
    uint64_t* columns[] = {&out.user, &out.nice,    &out.system,  &out.idle,
                           &out.iowait, &out.irq, &out.softirq, &out.steal};
    int parsed = 0;
    for (uint64_t* column : columns) {
        const int read = NextUnsigned(fields, *column);
        // 0 ends the line and keeps the columns read so far; a negative result rejects the line.
        if (read == 0) break;
        if (read < 0) return false;
        ++parsed;
    }
    // The first four columns, user to idle, are required.
    return parsed >= 4;
}

uint64_t ToHundredNanoseconds(uint64_t ticks, uint64_t ticksPerSecond) {
    // Ticks times ten million passes 64 bits at about 1.8 trillion ticks, hence the wider product.
    const unsigned __int128 scaled = static_cast<unsigned __int128>(ticks) * 10'000'000u;
    return static_cast<uint64_t>(scaled / ticksPerSecond);
}

}  // namespace

int ParseProcStat(std::string_view text, ProcStat& out) {
    out.hasTotal = false;
    out.total = CpuJiffies{};
    out.processors.clear();
    std::string_view line;
    while (NextLine(text, line)) {
        if (line.substr(0, 3) != "cpu") continue;
        std::string_view rest = line;
        const std::string_view name = NextField(rest);
        CpuJiffies jiffies;
        if (!ParseJiffies(rest, jiffies)) continue;
        if (name == "cpu") {
            out.hasTotal = true;
            out.total = jiffies;
            continue;
        }
        uint64_t number = 0;
        // "cpu3" gives 3; a suffix that is no number, or too large for int32_t, drops the line.
        if (!ParseUnsigned(name.substr(3), number) || number > INT32_MAX) continue;
        out.processors.push_back({static_cast<int32_t>(number), jiffies});
    }
    return out.hasTotal ? 1 : 0;
}

const CpuLine* FindProcessor(const ProcStat& stat, int32_t number) {
    // With every processor online, processor n is line n: a large machine's
    // counters then find their lines without a walk over all of them.
    if (number >= 0 && static_cast<size_t>(number) < stat.processors.size() &&
        stat.processors[static_cast<size_t>(number)].number == number) {
        return &stat.processors[static_cast<size_t>(number)];
    }
    // With processor 1 offline the lines are 0, 2, 3: processor 2 sits at index 1, so only the
    // walk finds it.
    for (const CpuLine& line : stat.processors) {
        if (line.number == number) return &line;
    }
    return nullptr;
}

SystemTimes ToSystemTimes(const CpuJiffies& total, size_t processorCount,
                          uint64_t ticksPerSecond) {
    SystemTimes times;
    times.processorCount = static_cast<uint32_t>(processorCount);
    if (times.processorCount == 0 || ticksPerSecond == 0) return times;
    times.idleTime = ToHundredNanoseconds(total.Idle(), ticksPerSecond);
    // With 4 processors, 4000 ticks at 100 a second are 40 s of processor time, so 10 s elapsed.
    // idleTime stays the sum over the processors.
    times.currentTime = ToHundredNanoseconds(total.Total(), ticksPerSecond) / times.processorCount;
    return times;
}

namespace {

KernelPath StatPath(const std::string& root) {
    KernelPath path(root);
    path.Add("proc/stat");
    return path;
}

}  // namespace

ProcStatReader::ProcStatReader(const std::string& root) : file_(StatPath(root), KernelFileKind::Whole) {}

const ProcStat* ProcStatReader::Read(double maxAgeSeconds) {
    const double now = MonotonicSeconds();
    if (valid_ && now - readAt_ <= maxAgeSeconds) return &stat_;
    // A failed read clears valid_, so the next call tries again whatever its maximum age.
    valid_ = file_.Read() == 1 && ParseProcStat(file_.view(), stat_) == 1;
    readAt_ = now;
    return valid_ ? &stat_ : nullptr;
}

}  // namespace ostrel
