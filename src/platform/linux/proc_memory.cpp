#include "platform/linux/proc_memory.h"

#include <algorithm>

#include "platform/linux/kernel_text.h"

namespace ostrel {

namespace {

// "Key:   123 kB" gives 123 * 1024; lines without the unit are plain counts.
bool ParseKilobyteLine(std::string_view line, std::string_view& key, uint64_t& bytes) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return false;
    key = line.substr(0, colon);
    std::string_view rest = line.substr(colon + 1);
    uint64_t value = 0;
    if (!ParseUnsigned(NextField(rest), value)) return false;
    bytes = NextField(rest) == "kB" ? value * 1024 : value;
    return true;
}

}  // namespace

int ParseMeminfo(std::string_view text, MemInfo& out) {
    out = MemInfo{};
    std::string_view line;
    while (NextLine(text, line)) {
        std::string_view key;
        uint64_t bytes = 0;
        if (!ParseKilobyteLine(line, key, bytes)) continue;
        if (key == "MemTotal") {
            out.memTotal = bytes;
            out.hasMemTotal = true;
        } else if (key == "MemFree") {
            out.memFree = bytes;
        } else if (key == "MemAvailable") {
            out.memAvailable = bytes;
            out.hasMemAvailable = true;
        } else if (key == "SwapTotal") {
            out.swapTotal = bytes;
        } else if (key == "SwapFree") {
            out.swapFree = bytes;
        }
    }
    return out.hasMemTotal ? 1 : 0;
}

uint64_t ParseStatmSize(std::string_view text, uint64_t pageSize) {
    uint64_t pages = 0;
    return ParseUnsigned(NextField(text), pages) ? pages * pageSize : 0;
}

uint64_t ProcessAddressSpace() {
    if (sizeof(void*) == 4) return uint64_t{3} << 30;
    return uint64_t{1} << 47;
}

MemoryStatus ToMemoryStatus(const MemInfo& info, uint64_t vmSize, uint64_t addressSpace) {
    MemoryStatus status;
    const uint64_t available = info.hasMemAvailable ? info.memAvailable : info.memFree;
    status.totalPhys = info.memTotal;
    status.availPhys = std::min(available, info.memTotal);
    status.totalPageFile = info.memTotal + info.swapTotal;
    status.availPageFile =
        std::min(status.availPhys + std::min(info.swapFree, info.swapTotal), status.totalPageFile);
    status.totalVirtual = addressSpace;
    status.availVirtual = addressSpace - std::min(vmSize, addressSpace);
    return status;
}

}  // namespace ostrel
