#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/extra_system_info.h"

namespace ostrel {

// One entry of the process list NtQuerySystemInformation gives for information
// class 5, in this build's word size. Entries follow each other NextEntryOffset
// bytes apart (0 ends the list); each is followed by one NtThreadEntry per
// thread, and the image names lie in the same buffer. Times are in 100 ns.
struct NtProcessEntry {
    uint32_t nextEntryOffset;
    uint32_t numberOfThreads;
    int64_t workingSetPrivateSize;
    uint32_t hardFaultCount;
    uint32_t numberOfThreadsHighWatermark;
    uint64_t cycleTime;
    int64_t createTime;
    int64_t userTime;
    int64_t kernelTime;
    uint16_t imageNameLength;  // bytes, without a terminating zero
    uint16_t imageNameMaximumLength;
    const wchar_t* imageNameBuffer;
    int32_t basePriority;
    uintptr_t uniqueProcessId;
    uintptr_t inheritedFromUniqueProcessId;
    uint32_t handleCount;
    uint32_t sessionId;
    uintptr_t uniqueProcessKey;
    uintptr_t peakVirtualSize;
    uintptr_t virtualSize;
    uint32_t pageFaultCount;
    uintptr_t peakWorkingSetSize;
    uintptr_t workingSetSize;
    uintptr_t quotaPeakPagedPoolUsage;
    uintptr_t quotaPagedPoolUsage;
    uintptr_t quotaPeakNonPagedPoolUsage;
    uintptr_t quotaNonPagedPoolUsage;
    uintptr_t pagefileUsage;
    uintptr_t peakPagefileUsage;
    uintptr_t privatePageCount;
    int64_t ioCounters[6];
};
static_assert(sizeof(void*) != 8 || sizeof(NtProcessEntry) == 256);
static_assert(sizeof(void*) != 8 || offsetof(NtProcessEntry, imageNameBuffer) == 64);
static_assert(sizeof(void*) != 8 || offsetof(NtProcessEntry, uniqueProcessId) == 80);
static_assert(sizeof(void*) != 8 || offsetof(NtProcessEntry, workingSetSize) == 144);
static_assert(sizeof(void*) != 4 || sizeof(NtProcessEntry) == 184);
static_assert(sizeof(void*) != 4 || offsetof(NtProcessEntry, workingSetSize) == 104);

struct NtThreadEntry {
    int64_t kernelTime;
    int64_t userTime;
    int64_t createTime;
    uint32_t waitTime;
    const void* startAddress;
    uintptr_t clientProcessId;
    uintptr_t clientThreadId;
    int32_t priority;
    int32_t basePriority;
    uint32_t contextSwitches;
    uint32_t threadState;
    uint32_t waitReason;
};
static_assert(sizeof(void*) != 8 || sizeof(NtThreadEntry) == 80);
static_assert(sizeof(void*) != 8 || offsetof(NtThreadEntry, threadState) == 68);
static_assert(sizeof(void*) != 4 || sizeof(NtThreadEntry) == 64);

constexpr uint32_t NtProcessListClass = 5;

// What the list says beyond the processes themselves. The idle process (id 0)
// is the processors' idle time, not a program: it is neither counted nor listed.
struct ProcessListCounts {
    uint32_t processes = 0;
    uint32_t threads = 0;
    // Threads running or ready to run (Ready, Running, Standby, DeferredReady),
    // the reading thread itself left out: what a load average counts.
    uint32_t runnable = 0;
};

// Reads the chain in the buffer. A name that does not lie inside the buffer is
// left empty; an entry that reaches past the end stops the walk and makes the
// result false (the readings before it are kept).
bool ParseProcessList(std::span<const unsigned char> buffer, uint32_t readingThread,
                      std::vector<ProcessReading>& out, ProcessListCounts& counts);

// The system's process list: needs no right over any process, so it sees every
// process of every user, services included.
class NtProcessList {
public:
    // 1, or 0 when the system refuses the query or gives a broken list.
    int Read();
    const std::vector<ProcessReading>& processes() const { return processes_; }
    const ProcessListCounts& counts() const { return counts_; }

private:
    std::vector<uint64_t> buffer_;  // 8-byte aligned, as the entries are; only grows
    std::vector<ProcessReading> processes_;
    ProcessListCounts counts_;
};

}  // namespace ostrel
