#include "platform/linux/filesystem_space.h"

namespace ostrel {

UserSpace UserSpaceOf(const FilesystemBlocks& b) {
    // A filesystem that reports more free than it has (seen on some FUSE
    // filesystems) is taken as having nothing used.
    const uint64_t used = b.blocks > b.freeBlocks ? b.blocks - b.freeBlocks : 0;
    UserSpace space;
    space.freeBytes = b.availBlocks * b.fragmentSize;
    space.totalBytes = (used + b.availBlocks) * b.fragmentSize;
    return space;
}

}  // namespace ostrel
