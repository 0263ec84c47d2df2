// /proc/diskstats lines and the /sys/block link targets that classify them.
#include <cstdint>
#include <vector>

#include "fuzz_input.h"
#include "platform/linux/diskstats.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest = fuzz::AsText(data, size);
    const std::string_view link = fuzz::NextPiece(rest);
    IsPhysicalDiskLink(link);
    std::vector<DiskStatLine> lines;
    ParseDiskstats(rest, lines);
    for (const DiskStatLine& line : lines) {
        // The name is kept in a fixed array and must stay terminated inside it.
        fuzz::Require(line.Name().size() < line.name.size());
    }
    return 0;
}
