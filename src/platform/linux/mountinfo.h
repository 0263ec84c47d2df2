#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// One line of /proc/self/mountinfo, as described in
// Documentation/filesystems/proc.rst ("/proc/<pid>/mountinfo - Information
// about mounts"). Paths come unescaped.
struct MountEntry {
    uint32_t major = 0;
    uint32_t minor = 0;
    std::string root;        // the folder of the filesystem that is mounted
    std::string mountPoint;
    std::string fsType;
    std::string source;
};

// "\040" and the other octal escapes the kernel writes for blanks, tabs,
// newlines and backslashes in paths.
void UnescapeMountField(std::string_view field, std::string& out);

// Fills entries, reusing their strings; lines without the " - " separator or
// with too few fields are skipped. Returns the number of entries.
size_t ParseMountinfo(std::string_view text, std::vector<MountEntry>& entries);

}  // namespace ostrel
