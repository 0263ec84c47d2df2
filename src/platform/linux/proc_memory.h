#pragma once
#include <cstdint>
#include <string_view>

#include "platform/system_info.h"

namespace ostrel {

// The /proc/meminfo figures the memory status needs, in bytes
// (Documentation/filesystems/proc.rst, "meminfo").
struct MemInfo {
    bool hasMemTotal = false;
    bool hasMemAvailable = false;  // kernels before 3.14 lack it
    uint64_t memTotal = 0;
    uint64_t memFree = 0;
    uint64_t memAvailable = 0;
    uint64_t swapTotal = 0;
    uint64_t swapFree = 0;
};

// Returns 1 when MemTotal was found.
int ParseMeminfo(std::string_view text, MemInfo& out);

// The process's virtual size in bytes: the first field of /proc/self/statm,
// in pages (Documentation/filesystems/proc.rst, "Contents of the statm
// fields"); 0 when unreadable. statm is far cheaper to produce than status.
uint64_t ParseStatmSize(std::string_view text, uint64_t pageSize);

// The address space a process may use: the user half of the virtual
// addresses on 64-bit machines, 3 GiB on 32-bit ones.
uint64_t ProcessAddressSpace();

// Physical memory, physical plus swap as the page file, and the process's
// address space; every available figure held to its total.
MemoryStatus ToMemoryStatus(const MemInfo& info, uint64_t vmSize, uint64_t addressSpace);

}  // namespace ostrel
