#pragma once
#include <cstdint>

namespace ostrel {

// The block counts statvfs(3) gives for one filesystem.
struct FilesystemBlocks {
    uint64_t blocks = 0;        // f_blocks: the filesystem's size
    uint64_t freeBlocks = 0;    // f_bfree: free, counting the blocks kept for root
    uint64_t availBlocks = 0;   // f_bavail: free to an ordinary user
    uint64_t fragmentSize = 0;  // f_frsize: the unit of the three counts
};

// The free and total bytes the drive query gives: what the user may still
// write, and that plus what is used. The blocks kept for root and the
// filesystem's own overhead count neither as used nor as the user's, so
// (total - free) / total is the Use% that df(1) prints.
struct UserSpace {
    uint64_t freeBytes = 0;
    uint64_t totalBytes = 0;
};
UserSpace UserSpaceOf(const FilesystemBlocks& blocks);

}  // namespace ostrel
