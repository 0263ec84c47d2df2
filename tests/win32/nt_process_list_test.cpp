/*
 * Checks the parser of the system's process list on buffers built by hand, and then NtProcessList
 * on the running system. SampleList describes four processes, ListBuffer lays them out as a chain
 * of entries with their threads and names, and ParseProcessList turns that memory into readings
 * and counts. Some tests damage the chain or a name pointer through entryAt to see what is kept
 * and whether the call fails. The last test reads the real list twice and follows its own process
 * through both readings.
 */
#include "platform/win32/nt_process_list.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace ostrel::test {
namespace {

struct Listed {
    uintptr_t pid;
    int64_t createTime;
    int64_t kernelTime;
    int64_t userTime;
    uintptr_t workingSet;
    // Only refers to its text; the sample names are literals, which last for the whole run.
    std::wstring_view name;
    std::vector<std::pair<uintptr_t, uint32_t>> threads;  // thread id, state
};

// Lays the processes out as the system does: each entry, its threads, then its
// name, the next entry on an 8-byte boundary; the names point into the buffer.
class ListBuffer {
public:
    // Sums up the record sizes first, so the storage has its final size before any name pointer
    // into it is taken. Then each entry is filled in a local copy and written to its place,
    // followed by its threads and its name.
    explicit ListBuffer(const std::vector<Listed>& processes) {
        std::size_t total = 0;
        for (const Listed& p : processes) total += RecordSize(p);
        words_.assign((total + 7) / 8, 0);
        std::size_t offset = 0;
        for (std::size_t i = 0; i < processes.size(); ++i) {
            const Listed& p = processes[i];
            unsigned char* at = bytes() + offset;
            NtProcessEntry entry{};
            // The link counts from the start of this entry, not of the buffer, and 0 marks the
            // last one.
            entry.nextEntryOffset =
                i + 1 < processes.size() ? static_cast<uint32_t>(RecordSize(p)) : 0;
            entry.numberOfThreads = static_cast<uint32_t>(p.threads.size());
            entry.createTime = p.createTime;
            entry.kernelTime = p.kernelTime;
            entry.userTime = p.userTime;
            entry.uniqueProcessId = p.pid;
            entry.workingSetSize = p.workingSet;
            unsigned char* name = at + sizeof entry + p.threads.size() * sizeof(NtThreadEntry);
            // The length is in bytes, not characters: 12 for "System" with the 2-byte wchar_t of
            // Windows.
            entry.imageNameLength = static_cast<uint16_t>(p.name.size() * sizeof(wchar_t));
            entry.imageNameMaximumLength = entry.imageNameLength;
            entry.imageNameBuffer = p.name.empty() ? nullptr : reinterpret_cast<wchar_t*>(name);
            std::memcpy(at, &entry, sizeof entry);
            for (std::size_t t = 0; t < p.threads.size(); ++t) {
                NtThreadEntry thread{};
                thread.clientProcessId = p.pid;
                thread.clientThreadId = p.threads[t].first;
                thread.threadState = p.threads[t].second;
                std::memcpy(at + sizeof entry + t * sizeof thread, &thread, sizeof thread);
            }
            std::memcpy(name, p.name.data(), p.name.size() * sizeof(wchar_t));
            offset += RecordSize(p);
        }
    }
    unsigned char* bytes() { return reinterpret_cast<unsigned char*>(words_.data()); }
    std::span<const unsigned char> span() { return {bytes(), words_.size() * 8}; }
    NtProcessEntry* entryAt(std::size_t offset) {
        return reinterpret_cast<NtProcessEntry*>(bytes() + offset);
    }

    static std::size_t RecordSize(const Listed& p) {
        const std::size_t size = sizeof(NtProcessEntry) + p.threads.size() * sizeof(NtThreadEntry) +
                                 p.name.size() * sizeof(wchar_t);
        // Rounds up to a multiple of 8, so that the next entry starts aligned: 270 becomes 277 / 8
        // * 8 = 272.
        return (size + 7) / 8 * 8;
    }

private:
    // 64-bit words keep the storage aligned for the entries that entryAt casts to. The entries
    // hold pointers into this storage, so a copy of a ListBuffer would still have its names in the
    // original.
    std::vector<uint64_t> words_;
};

constexpr uint32_t kWaiting = 5;
constexpr uint32_t kRunning = 2;
constexpr uint32_t kReady = 1;

std::vector<Listed> SampleList() {
    return {
        // The idle process: one idle thread per processor, running.
        {0, 0, 9000000, 0, 8192, L"", {{0, kRunning}, {0, kRunning}}},
        {4, 10, 500, 0, 200000, L"System", {{8, kWaiting}, {12, kReady}}},
        {1234, 1338000000000000000, 300, 400, 5u << 20, L"Blue Café.exe",
         {{1240, kRunning}, {1244, kWaiting}, {1248, 7}}},
        {99, 77, 1, 2, 4096, L"reader.exe", {{555, kRunning}}},
    };
}

TEST(NtProcessList, ReadsEveryProcessButTheIdleOneWithItsTimesAndSizes) {
    ListBuffer buffer(SampleList());
    std::vector<ProcessReading> out;
    ProcessListCounts counts;
    ASSERT_TRUE(ParseProcessList(buffer.span(), 555, out, counts));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].pid, 4);
    EXPECT_EQ(out[0].name, "System");
    EXPECT_EQ(out[0].cpuTime100ns, 500u);
    EXPECT_EQ(out[1].pid, 1234);
    EXPECT_EQ(out[1].name, "Blue Caf\xC3\xA9.exe");
    EXPECT_EQ(out[1].startTime, 1338000000000000000u);
    EXPECT_EQ(out[1].cpuTime100ns, 700u);  // kernel and user time together
    EXPECT_EQ(out[1].residentBytes, 5u << 20);
    EXPECT_EQ(out[2].name, "reader.exe");
    EXPECT_EQ(counts.processes, 3u);
    // 2 + 3 + 1 threads; the two of the idle process are left out, like the process itself.
    EXPECT_EQ(counts.threads, 6u);
    // Ready 12, running 1240, deferred-ready 1248; the reading thread 555 is not load.
    EXPECT_EQ(counts.runnable, 3u);
}

TEST(NtProcessList, ReusesTheLastReadingsAndDropsWhatIsNoLongerListed) {
    ListBuffer buffer(SampleList());
    // Seven old readings stand for a longer earlier list; only the three processes listed now may
    // remain.
    std::vector<ProcessReading> out(7);
    out[6].name = "left over";
    ProcessListCounts counts;
    ASSERT_TRUE(ParseProcessList(buffer.span(), 0, out, counts));
    EXPECT_EQ(out.size(), 3u);
    // One more than in the test above: no thread has been named as the reading one apart from id
    // 0, so the running thread 555 counts as load.
    EXPECT_EQ(counts.runnable, 4u);
}

TEST(NtProcessList, ABrokenChainKeepsTheEntriesBeforeItAndFails) {
    ListBuffer buffer(SampleList());
    // Offsets of the second and third entries, found by adding up the records before them.
    const std::size_t second = ListBuffer::RecordSize(SampleList()[0]);
    const std::size_t third = second + ListBuffer::RecordSize(SampleList()[1]);

    struct Case {
        const char* what;
        std::size_t entry;
        uint32_t nextEntryOffset;
        uint32_t threads;
        std::size_t kept;
    };
    // The idle process is never among the kept ones. A bad link is met only after its entry has
    // been read, so that entry stays: System and the third process in the first case, System alone
    // in the second. A thread count that does not fit makes the entry itself unreadable, so in the
    // last case only System remains.
    const Case cases[] = {
        {"link past the end", third, 1u << 30, 3, 2},
        {"link inside its own entry", second, 8, 2, 1},
        {"more threads than the buffer holds", third, 0, 1u << 20, 1},
    };
    for (const Case& c : cases) {
        // Each case damages a buffer of its own, so the changes do not add up.
        ListBuffer broken(SampleList());
        broken.entryAt(c.entry)->nextEntryOffset = c.nextEntryOffset;
        broken.entryAt(c.entry)->numberOfThreads = c.threads;
        std::vector<ProcessReading> out;
        ProcessListCounts counts;
        EXPECT_FALSE(ParseProcessList(broken.span(), 0, out, counts)) << c.what;
        EXPECT_EQ(out.size(), c.kept) << c.what;
    }
    std::vector<ProcessReading> out;
    ProcessListCounts counts;
    // One byte short of a single entry: nothing can be read, and the call fails.
    EXPECT_FALSE(ParseProcessList(buffer.span().first(sizeof(NtProcessEntry) - 1), 0, out, counts));
    EXPECT_TRUE(out.empty());
}

TEST(NtProcessList, ANameOutsideTheBufferIsLeftEmpty) {
    ListBuffer buffer(SampleList());
    const std::size_t second = ListBuffer::RecordSize(SampleList()[0]);
    static const wchar_t elsewhere[] = L"System";
    // The text there is the very name the entry had, so a parser that followed the pointer would
    // report "System" and be caught. The entry itself and those after it must still be read.
    buffer.entryAt(second)->imageNameBuffer = elsewhere;
    std::vector<ProcessReading> out;
    ProcessListCounts counts;
    ASSERT_TRUE(ParseProcessList(buffer.span(), 0, out, counts));
    EXPECT_EQ(out[0].pid, 4);
    EXPECT_EQ(out[0].name, "");
    EXPECT_EQ(out[1].name, "Blue Caf\xC3\xA9.exe");
}

// Wine's answer: this process is listed, under its own name, with its own
// start time, and its processor time only grows.
TEST(NtProcessList, TheSystemsListHoldsThisProcess) {
    NtProcessList list;
    ASSERT_EQ(list.Read(), 1);
    const auto self = static_cast<int32_t>(GetCurrentProcessId());
    const auto find = [&](const std::vector<ProcessReading>& readings) {
        return std::find_if(readings.begin(), readings.end(),
                            [&](const ProcessReading& p) { return p.pid == self; });
    };
    const auto first = find(list.processes());
    ASSERT_NE(first, list.processes().end());
    // The name of the test program itself; renaming the executable means changing it here too.
    EXPECT_EQ(first->name, "ostrel_win32_tests.exe");
    EXPECT_GT(first->residentBytes, 0u);
    // Copied, because the second Read may overwrite or move the readings that the iterator refers
    // to.
    const ProcessReading before = *first;
    EXPECT_GE(list.counts().processes, 1u);
    EXPECT_GE(list.counts().threads, list.counts().processes);
    EXPECT_TRUE(std::none_of(list.processes().begin(), list.processes().end(),
                             [](const ProcessReading& p) { return p.pid == 0; }));

    // Being volatile, the sum cannot be optimised away, so the loop really uses processor time
    // between the two readings.
    volatile uint64_t spin = 0;
    for (int i = 0; i < 20000000; ++i) spin = spin + i;
    ASSERT_EQ(list.Read(), 1);
    const auto second = find(list.processes());
    ASSERT_NE(second, list.processes().end());
    EXPECT_EQ(second->startTime, before.startTime);
    // Equal is accepted, since the system's accounting may be too coarse to show so short a run.
    EXPECT_GE(second->cpuTime100ns, before.cpuTime100ns);
}

}  // namespace
}  // namespace ostrel::test
