#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/system_info.h"

namespace ostrel {

// The records NtQuerySystemInformation fills, in the layout of this build's
// word size: the system copies pointer-sized fields at their native size, so
// a 32-bit layout handed to a 64-bit system is refused (or misread).
struct NtBasicInformation {  // information class 0
    uint32_t reserved;
    uint32_t timerResolution;
    uint32_t pageSize;
    uint32_t numberOfPhysicalPages;
    uint32_t lowestPhysicalPageNumber;
    uint32_t highestPhysicalPageNumber;
    uint32_t allocationGranularity;
    uintptr_t minimumUserModeAddress;
    uintptr_t maximumUserModeAddress;
    uintptr_t activeProcessorsAffinityMask;
    int8_t numberOfProcessors;
};
static_assert(sizeof(void*) != 8 || sizeof(NtBasicInformation) == 64);
static_assert(sizeof(void*) != 8 || offsetof(NtBasicInformation, numberOfProcessors) == 56);
static_assert(sizeof(void*) != 4 || sizeof(NtBasicInformation) == 44);
static_assert(sizeof(void*) != 4 || offsetof(NtBasicInformation, numberOfProcessors) == 40);

struct NtProcessorPerformance {  // information class 8, one per processor
    int64_t idleTime;
    int64_t kernelTime;  // includes the idle time
    int64_t userTime;
    int64_t dpcTime;
    int64_t interruptTime;
    uint32_t interruptCount;
};
static_assert(sizeof(NtProcessorPerformance) == 48);

constexpr uint32_t NtBasicInformationClass = 0;
constexpr uint32_t NtProcessorPerformanceClass = 8;

// The processor times summed over the processors: idle time as it is, and
// as current time the busy and idle time of one processor on average, so
// idle and elapsed time come from one accounting and a change of the wall
// clock cannot move them apart.
SystemTimes SumProcessorTimes(std::span<const NtProcessorPerformance> processors);

// Asks the system for both classes. 1, or 0 when a query fails.
int QueryNtProcessorTimes(SystemTimes& out);

}  // namespace ostrel
