// /proc/self/mountinfo lines, with the kernel's octal escapes in paths, and
// the udev label names that go with the drives.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "platform/linux/block_devices.h"
#include "platform/linux/mountinfo.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest = fuzz::AsText(data, size);
    const std::string_view label = fuzz::NextPiece(rest);
    std::string decoded;
    DecodeUdevLabel(label, decoded);
    fuzz::Require(decoded.size() <= label.size());

    std::vector<MountEntry> entries;
    const size_t count = ParseMountinfo(rest, entries);
    fuzz::Require(count <= entries.size());
    // A second parse reuses the entries' strings and must give the same.
    std::vector<MountEntry> reused = entries;
    fuzz::Require(ParseMountinfo(rest, reused) == count);
    for (size_t i = 0; i < count; ++i) {
        fuzz::Require(reused[i].mountPoint == entries[i].mountPoint);
        fuzz::Require(reused[i].source == entries[i].source);
    }
    return 0;
}
