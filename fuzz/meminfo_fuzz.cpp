// /proc/meminfo and /proc/self/statm, with a page size of any value.
#include <cstdint>

#include "fuzz_input.h"
#include "platform/linux/proc_memory.h"

using namespace ostrel;

// Splits the input into a four-byte page size, meminfo text up to the first NUL and statm text,
// then checks that no available figure exceeds its total.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest = fuzz::AsText(data, size);
    const uint64_t pageSize = fuzz::TakeRaw<uint32_t>(rest);
    const std::string_view meminfo = fuzz::NextPiece(rest);
    MemInfo info;
    fuzz::Require(ParseMeminfo(meminfo, info) == (info.hasMemTotal ? 1 : 0));
    // When no NUL follows the page size, NextPiece has taken everything and this parses an empty
    // text.
    const uint64_t vmSize = ParseStatmSize(rest, pageSize);
    const MemoryStatus status = ToMemoryStatus(info, vmSize, ProcessAddressSpace());
    fuzz::Require(status.availPhys <= status.totalPhys);
    fuzz::Require(status.availPageFile <= status.totalPageFile);
    fuzz::Require(status.availVirtual <= status.totalVirtual);
    return 0;
}
