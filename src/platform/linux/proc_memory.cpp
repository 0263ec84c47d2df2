/*
 * Turns the text of /proc/meminfo and /proc/self/statm into a MemoryStatus. No file is read here:
 * the caller passes the text in, then hands the parsed MemInfo, the process's size and its address
 * space to ToMemoryStatus.
 */
#include "platform/linux/proc_memory.h"

#include <algorithm>

#include "platform/linux/kernel_text.h"

namespace ostrel {

namespace {

// The value of "Key:   123 kB" is 123 * 1024; lines without the unit are
// plain counts.
bool ParseKilobyteValue(std::string_view rest, uint64_t& bytes) {
    uint64_t value = 0;
    if (NextUnsigned(rest, value) != 1) return false;
    bytes = NextField(rest) == "kB" ? value * 1024 : value;
    return true;
}

}  // namespace

int ParseMeminfo(std::string_view text, MemInfo& out) {
    out = MemInfo{};
    std::string_view line;
    // Only five of some fifty lines are wanted; the others are passed over
    // by their key without reading their numbers.
    while (NextLine(text, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, colon);
        uint64_t* value = nullptr;
        bool* seen = nullptr;
        if (key == "MemTotal") {
            value = &out.memTotal;
            seen = &out.hasMemTotal;
        } else if (key == "MemFree") {
            value = &out.memFree;
        } else if (key == "MemAvailable") {
            value = &out.memAvailable;
            seen = &out.hasMemAvailable;
        } else if (key == "SwapTotal") {
            value = &out.swapTotal;
        } else if (key == "SwapFree") {
            value = &out.swapFree;
        } else {
            continue;
        }
        uint64_t bytes = 0;
        // A line with an unreadable number counts as missing: its field stays 0 and its flag
        // unset.
        if (!ParseKilobyteValue(line.substr(colon + 1), bytes)) continue;
        *value = bytes;
        if (seen != nullptr) *seen = true;
    }
    return out.hasMemTotal ? 1 : 0;
}

uint64_t ParseStatmSize(std::string_view text, uint64_t pageSize) {
    uint64_t pages = 0;
    return ParseUnsigned(NextField(text), pages) ? pages * pageSize : 0;
}

uint64_t ProcessAddressSpace() {
    // The pointer width is that of this program, not of the kernel; 1 << 47 is 128 TiB.
    if (sizeof(void*) == 4) return uint64_t{3} << 30;
    return uint64_t{1} << 47;
}

MemoryStatus ToMemoryStatus(const MemInfo& info, uint64_t vmSize, uint64_t addressSpace) {
    MemoryStatus status;
    // Free memory stands in for a missing MemAvailable; it leaves out reclaimable cache.
    const uint64_t available = info.hasMemAvailable ? info.memAvailable : info.memFree;
    status.totalPhys = info.memTotal;
    status.availPhys = std::min(available, info.memTotal);
    status.totalPageFile = info.memTotal + info.swapTotal;
    // With 5 of 8 GiB of memory available and 1 of 2 GiB of swap free, this gives 6 of 10 GiB.
    status.availPageFile =
        std::min(status.availPhys + std::min(info.swapFree, info.swapTotal), status.totalPageFile);
    status.totalVirtual = addressSpace;
    // The subtraction is unsigned: a size above the address space would wrap, so it is capped and
    // leaves 0.
    status.availVirtual = addressSpace - std::min(vmSize, addressSpace);
    return status;
}

}  // namespace ostrel
