/*
 * Answers counter paths with rates worked out between two snapshots that each query keeps. Open
 * hands out a query, Add checks a path and ties a counter to the query, Collect overwrites the
 * older snapshot and makes it the latest, and Read compares the two. Two successful collections
 * are therefore needed before Read gives a value. Handles are positions plus one, so 0 can mean
 * failure throughout. Close frees the query's place and detaches its counters.
 */
#include "platform/linux/counter_query.h"

#include <algorithm>

#include "platform/linux/kernel_text.h"
#include "platform/linux/monotonic_clock.h"

namespace ostrel {

namespace {

// The pointer leads into stat and lives no longer than it. Null means this reading has no such
// line, as when a processor is missing from it.
const CpuJiffies* LineOf(const ProcStat& stat, const CounterPath& path) {
    if (path.kind == CounterKind::ProcessorTotal) return stat.hasTotal ? &stat.total : nullptr;
    const CpuLine* line = FindProcessor(stat, path.processor);
    return line ? &line->jiffies : nullptr;
}

}  // namespace

// "\Processor(3)\% Processor Time" has 30 characters: the prefix takes 11 and the suffix 18, which
// leaves "3" as the processor number.
CounterPath ParseCounterPath(std::string_view path) {
    if (path == ProcessorTotalCounterPath) return {CounterKind::ProcessorTotal, -1};
    if (path == DiskBytesCounterPath) return {CounterKind::DiskBytes, -1};
    if (path == DiskReadCounterPath) return {CounterKind::DiskRead, -1};
    if (path == DiskWriteCounterPath) return {CounterKind::DiskWrite, -1};
    constexpr std::string_view prefix = "\\Processor(";
    constexpr std::string_view suffix = ")\\% Processor Time";
    // The length is tested first: it demands at least one character between prefix and suffix, and
    // it keeps the unsigned subtractions below from wrapping on a short path.
    if (path.size() <= prefix.size() + suffix.size() || path.substr(0, prefix.size()) != prefix ||
        path.substr(path.size() - suffix.size()) != suffix) {
        return {};
    }
    const std::string_view number =
        path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    uint64_t processor = 0;
    // The upper limit makes the cast to int32_t exact.
    if (!ParseUnsigned(number, processor) || processor > INT32_MAX) return {};
    return {CounterKind::Processor, static_cast<int32_t>(processor)};
}

// With 200 more jiffies in total and 50 of them idle, the result is (200 - 50) / 200 = 75 percent.
// Each count becomes a double before the subtraction, since an unsigned difference would wrap to a
// huge number when a count runs backwards.
bool BusyPercent(const CpuJiffies& earlier, const CpuJiffies& later, double& percent) {
    const double total =
        static_cast<double>(later.Total()) - static_cast<double>(earlier.Total());
    const double idle = static_cast<double>(later.Idle()) - static_cast<double>(earlier.Idle());
    // Two copies of the same reading end here, before the division by zero.
    if (!(total > 0)) return false;
    // The iowait share may run backwards for a moment; the share stays in range.
    percent = std::clamp((total - idle) / total * 100.0, 0.0, 100.0);
    return true;
}

CounterQuery::CounterQuery(std::string root, ProcStatReader& stats, double sharedReadAge)
    : stats_(stats), sharedReadAge_(sharedReadAge), disks_(std::move(root)) {}

// The pointer leads into queries_, so it must not be kept across an Open, which may move the
// vector.
CounterQuery::Query* CounterQuery::Find(CounterQueryHandle query) {
    if (query == 0 || query > queries_.size() || !queries_[query - 1].open) return nullptr;
    return &queries_[query - 1];
}

CounterQueryHandle CounterQuery::Open() {
    // A closed query's place is taken again, so opening and closing never grows the table.
    for (size_t k = 0; k < queries_.size(); ++k) {
        if (queries_[k].open) continue;
        // The reset drops the wants flags and the collection count of the previous user, so the
        // new query cannot answer from snapshots it never took.
        queries_[k] = Query{};
        queries_[k].open = true;
        return static_cast<CounterQueryHandle>(k + 1);
    }
    queries_.emplace_back().open = true;
    return static_cast<CounterQueryHandle>(queries_.size());
}

// Total and disk paths pass on their spelling alone. A numbered processor must also have a line in
// a reading requested with age 0, so an outdated one does not decide.
int CounterQuery::Validate(std::string_view path) {
    const CounterPath parsed = ParseCounterPath(path);
    if (parsed.kind == CounterKind::None) return 0;
    if (parsed.kind != CounterKind::Processor) return 1;
    const ProcStat* stat = stats_.Read(0.0);
    return stat && FindProcessor(*stat, parsed.processor) != nullptr ? 1 : 0;
}

CounterHandle CounterQuery::Add(CounterQueryHandle query, std::string_view path) {
    Query* q = Find(query);
    if (q == nullptr || Validate(path) != 1) return 0;
    const CounterPath parsed = ParseCounterPath(path);
    const bool processor =
        parsed.kind == CounterKind::ProcessorTotal || parsed.kind == CounterKind::Processor;
    // The flags add up over the query's counters and tell Collect which files to read.
    q->wantsProcessors |= processor;
    q->wantsDisks |= !processor;
    counters_.push_back(Counter{query, parsed});
    return static_cast<CounterHandle>(counters_.size());
}

int CounterQuery::Collect(CounterQueryHandle query) {
    Query* q = Find(query);
    if (q == nullptr) return 0;
    // latest is 0 or 1, so ^ 1 names the other snapshot, the older of the two.
    Snapshot& next = q->snapshots[q->latest ^ 1];
    next.seconds = MonotonicSeconds();
    if (q->wantsProcessors) {
        const ProcStat* stat = stats_.Read(sharedReadAge_);
        if (!stat) return 0;
        next.stat = *stat;
    }
    if (q->wantsDisks && disks_.Read(next.disks) != 1) return 0;
    // The switch comes after every wanted read has succeeded; a failed collection neither becomes
    // the latest nor counts towards the two that Read needs.
    q->latest ^= 1;
    ++q->collections;
    return 1;
}

// Both snapshots must hold the line: a processor that is missing from either one gives no value.
bool CounterQuery::ReadProcessor(const Query& query, const CounterPath& path, double& value) {
    const CpuJiffies* earlier = LineOf(query.snapshots[query.latest ^ 1].stat, path);
    const CpuJiffies* later = LineOf(query.snapshots[query.latest].stat, path);
    return earlier && later && BusyPercent(*earlier, *later, value);
}

// Bytes per second: 4096 bytes more after 2 seconds give 2048. Without elapsed time there is no
// rate, and value stays untouched.
bool CounterQuery::ReadDisk(const Query& query, CounterKind kind, double& value) {
    const Snapshot& earlier = query.snapshots[query.latest ^ 1];
    const Snapshot& later = query.snapshots[query.latest];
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
    if (counter == 0 || counter > counters_.size()) return 0;
    const Counter& c = counters_[counter - 1];
    // Close sets this 0. The test must come before the index below, where 0 - 1 would be out of
    // range.
    if (c.query == 0) return 0;
    const Query& query = queries_[c.query - 1];
    if (!query.open || query.collections < 2) return 0;
    const bool ok =
        (c.path.kind == CounterKind::ProcessorTotal || c.path.kind == CounterKind::Processor)
            ? ReadProcessor(query, c.path, value)
            : ReadDisk(query, c.path.kind, value);
    return ok ? 1 : 0;
}

void CounterQuery::Close(CounterQueryHandle query) {
    Query* q = Find(query);
    if (q == nullptr) return;
    q->open = false;
    // The query's counters read nothing from now on, even once its place is reused.
    for (Counter& c : counters_) {
        // The entry is detached rather than erased, because erasing it would shift the handles of
        // all counters behind it.
        if (c.query == query) c.query = 0;
    }
}

}  // namespace ostrel
