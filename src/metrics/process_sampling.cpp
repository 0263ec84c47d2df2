/*
 * Turns one list of process readings into two short rankings, by resident memory and by share of
 * processor time since the previous list. A share needs two readings, so each call leaves the
 * processor times and the clock behind as marks for the next one. Both rankings sort one scratch
 * list of indexes into the readings, so the readings must keep their order once that list is
 * built.
 */
#include "metrics/process_sampling.h"

#include <algorithm>

#include "base/utf8_text.h"

namespace ostrel {
namespace {

void Fill(TopProcess& top, const ProcessReading& p, double cpuPercent, double physicalTotal) {
    top.name.assign(Utf8Prefix(p.name, ProcessNameMaxBytes));
    top.cpuPercent = cpuPercent;
    top.residentBytes = static_cast<double>(p.residentBytes);
    top.memoryPercent = physicalTotal > 0.0 ? top.residentBytes * 100.0 / physicalTotal : 0.0;
}

}  // namespace

void TakeProcessReadings(ExtraMetrics& extras, std::vector<ProcessReading>& readings,
                         uint64_t now, uint32_t processors, double physicalTotal) {
    const auto byPid = [](const ProcessReading& a, const ProcessReading& b) { return a.pid < b.pid; };
    // The pairing walk needs ascending pids; a list that arrives in order is spared the sort.
    if (!std::is_sorted(readings.begin(), readings.end(), byPid)) {
        std::sort(readings.begin(), readings.end(), byPid);
    }
    const bool timed = extras.processMarkTime != 0 && now > extras.processMarkTime && processors > 0;
    // The processor time all processors together could have given: 2 s on 4 processors is
    // 80,000,000 units, so a process that used 8,000,000 of them gets 10 percent.
    const double capacity =
        timed ? static_cast<double>(now - extras.processMarkTime) * processors : 0.0;

    // Both lists are sorted by pid, so one walk pairs each process with its mark.
    std::vector<ProcessRank>& ranked = extras.rankScratch;
    ranked.clear();
    std::vector<ProcessMark>& marks = extras.processMarks;
    size_t m = 0;
    for (size_t i = 0; i < readings.size(); ++i) {
        const ProcessReading& p = readings[i];
        while (m < marks.size() && marks[m].pid < p.pid) ++m;
        double share = 0.0;
        // The start time tells a reused pid from the same process, and the last test keeps the
        // unsigned difference from wrapping. When either fails, the share stays 0.
        if (timed && m < marks.size() && marks[m].pid == p.pid &&
            marks[m].startTime == p.startTime && p.cpuTime100ns >= marks[m].cpuTime100ns) {
            share = static_cast<double>(p.cpuTime100ns - marks[m].cpuTime100ns) * 100.0 / capacity;
        }
        ranked.push_back({static_cast<uint32_t>(i), std::min(share, 100.0)});
    }

    const size_t n = std::min(ranked.size(), static_cast<size_t>(TopProcessCount));
    // Ties go to the lower pid, so equal processes keep their places between readings.
    const auto cpuFirst = [&](const ProcessRank& a, const ProcessRank& b) {
        if (a.cpuPercent != b.cpuPercent) return a.cpuPercent > b.cpuPercent;
        return readings[a.index].pid < readings[b.index].pid;
    };
    const auto memoryFirst = [&](const ProcessRank& a, const ProcessRank& b) {
        const ProcessReading& pa = readings[a.index];
        const ProcessReading& pb = readings[b.index];
        if (pa.residentBytes != pb.residentBytes) return pa.residentBytes > pb.residentBytes;
        return pa.pid < pb.pid;
    };
    // The memory ranking must be copied out before the processor ranking, which reorders the same
    // list.
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<long>(n), ranked.end(),
                      memoryFirst);
    for (size_t i = 0; i < n; ++i) {
        Fill(extras.topByMemory[i], readings[ranked[i].index], ranked[i].cpuPercent, physicalTotal);
    }
    extras.topByMemoryCount = static_cast<int32_t>(n);
    if (timed) {
        std::partial_sort(ranked.begin(), ranked.begin() + static_cast<long>(n), ranked.end(),
                          cpuFirst);
        for (size_t i = 0; i < n; ++i) {
            Fill(extras.topByCpu[i], readings[ranked[i].index], ranked[i].cpuPercent,
                 physicalTotal);
        }
        extras.topByCpuCount = static_cast<int32_t>(n);
    } else {
        extras.topByCpuCount = 0;
    }

    // Replaced only now, since the shares above read the old marks. They take over the pid order
    // the next walk relies on.
    marks.resize(readings.size());
    for (size_t i = 0; i < readings.size(); ++i) {
        marks[i] = {readings[i].pid, readings[i].startTime, readings[i].cpuTime100ns};
    }
    extras.processMarkTime = now;
}

}  // namespace ostrel
