#include "platform/linux/counter_query.h"

#include <algorithm>

#include "platform/linux/kernel_text.h"
#include "platform/linux/monotonic_clock.h"

namespace ostrel {

namespace {

constexpr CounterQueryHandle TheQuery = 1;

const CpuJiffies* LineOf(const ProcStat& stat, const CounterPath& path) {
    if (path.kind == CounterKind::ProcessorTotal) return stat.hasTotal ? &stat.total : nullptr;
    const CpuLine* line = FindProcessor(stat, path.processor);
    return line ? &line->jiffies : nullptr;
}

}  // namespace

CounterPath ParseCounterPath(std::string_view path) {
    if (path == ProcessorTotalCounterPath) return {CounterKind::ProcessorTotal, -1};
    if (path == DiskBytesCounterPath) return {CounterKind::DiskBytes, -1};
    if (path == DiskReadCounterPath) return {CounterKind::DiskRead, -1};
    if (path == DiskWriteCounterPath) return {CounterKind::DiskWrite, -1};
    constexpr std::string_view prefix = "\\Processor(";
    constexpr std::string_view suffix = ")\\% Processor Time";
    if (path.size() <= prefix.size() + suffix.size() || path.substr(0, prefix.size()) != prefix ||
        path.substr(path.size() - suffix.size()) != suffix) {
        return {};
    }
    const std::string_view number =
        path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    uint64_t processor = 0;
    if (!ParseUnsigned(number, processor) || processor > INT32_MAX) return {};
    return {CounterKind::Processor, static_cast<int32_t>(processor)};
}

bool BusyPercent(const CpuJiffies& earlier, const CpuJiffies& later, double& percent) {
    const double total =
        static_cast<double>(later.Total()) - static_cast<double>(earlier.Total());
    const double idle = static_cast<double>(later.Idle()) - static_cast<double>(earlier.Idle());
    if (!(total > 0)) return false;
    // The iowait share may run backwards for a moment; the share stays in range.
    percent = std::clamp((total - idle) / total * 100.0, 0.0, 100.0);
    return true;
}

CounterQuery::CounterQuery(std::string root, ProcStatReader& stats, double sharedReadAge)
    : stats_(stats), sharedReadAge_(sharedReadAge), disks_(std::move(root)) {}

CounterQueryHandle CounterQuery::Open() {
    open_ = true;
    counters_.clear();
    wantsProcessors_ = wantsDisks_ = false;
    collections_ = 0;
    return TheQuery;
}

int CounterQuery::Validate(std::string_view path) {
    const CounterPath parsed = ParseCounterPath(path);
    if (parsed.kind == CounterKind::None) return 0;
    if (parsed.kind != CounterKind::Processor) return 1;
    const ProcStat* stat = stats_.Read(0.0);
    return stat && FindProcessor(*stat, parsed.processor) != nullptr ? 1 : 0;
}

CounterHandle CounterQuery::Add(CounterQueryHandle query, std::string_view path) {
    if (!open_ || query != TheQuery || Validate(path) != 1) return 0;
    const CounterPath parsed = ParseCounterPath(path);
    const bool processor =
        parsed.kind == CounterKind::ProcessorTotal || parsed.kind == CounterKind::Processor;
    wantsProcessors_ |= processor;
    wantsDisks_ |= !processor;
    counters_.push_back(parsed);
    return static_cast<CounterHandle>(counters_.size());
}

int CounterQuery::Collect(CounterQueryHandle query) {
    if (!open_ || query != TheQuery) return 0;
    Snapshot& next = snapshots_[latest_ ^ 1];
    next.seconds = MonotonicSeconds();
    if (wantsProcessors_) {
        const ProcStat* stat = stats_.Read(sharedReadAge_);
        if (!stat) return 0;
        next.stat = *stat;
    }
    if (wantsDisks_ && disks_.Read(next.disks) != 1) return 0;
    latest_ ^= 1;
    ++collections_;
    return 1;
}

bool CounterQuery::ReadProcessor(const CounterPath& path, double& value) const {
    const CpuJiffies* earlier = LineOf(snapshots_[latest_ ^ 1].stat, path);
    const CpuJiffies* later = LineOf(snapshots_[latest_].stat, path);
    return earlier && later && BusyPercent(*earlier, *later, value);
}

bool CounterQuery::ReadDisk(CounterKind kind, double& value) const {
    const Snapshot& earlier = snapshots_[latest_ ^ 1];
    const Snapshot& later = snapshots_[latest_];
    const double seconds = later.seconds - earlier.seconds;
    if (!(seconds > 0)) return false;
    auto bytes = [kind](const DiskTotals& totals) {
        const double read = static_cast<double>(totals.bytesRead);
        const double written = static_cast<double>(totals.bytesWritten);
        return kind == CounterKind::DiskRead ? read
               : kind == CounterKind::DiskWrite ? written
                                                : read + written;
    };
    // A disk that goes away takes its counts with it; that is no negative transfer.
    value = std::max(0.0, (bytes(later.disks) - bytes(earlier.disks)) / seconds);
    return true;
}

int CounterQuery::Read(CounterHandle counter, double& value) const {
    if (!open_ || counter == 0 || counter > counters_.size() || collections_ < 2) return 0;
    const CounterPath& path = counters_[counter - 1];
    const bool ok = (path.kind == CounterKind::ProcessorTotal || path.kind == CounterKind::Processor)
                        ? ReadProcessor(path, value)
                        : ReadDisk(path.kind, value);
    return ok ? 1 : 0;
}

void CounterQuery::Close(CounterQueryHandle query) {
    if (query != TheQuery) return;
    open_ = false;
    counters_.clear();
    collections_ = 0;
}

}  // namespace ostrel
