#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/linux/kernel_files.h"
#include "platform/linux/mountinfo.h"
#include "platform/system_info.h"

namespace ostrel {

// Drive letters for the mounted filesystems: "/" is C:, and the other
// filesystems a user would call drives get D:, E:, ... in the order of their
// mount points, so the letters stay the same from run to run.

enum class FilesystemKind { Pseudo, Local, Optical, Ram, Remote };

FilesystemKind ClassifyFilesystem(std::string_view fsType);

// Mounts that belong to the running system rather than to the user: /proc,
// /sys, /dev and /run, except the removable media mounted below /run/media.
bool IsSystemMountPoint(std::string_view mountPoint);

struct LinuxDrive {
    char letter = 0;
    DriveType type = DriveType::Unknown;
    uint32_t major = 0;
    uint32_t minor = 0;
    std::string mountPoint;
    std::string source;
};

// Letter order; at most the 24 letters C to Z.
struct DriveTable {
    std::vector<LinuxDrive> drives;
    const LinuxDrive* Find(char letter) const;
};

// Builds the table from the mounts. A mount hidden by a later one on the same
// mount point, and a second mount of a filesystem already lettered (bind
// mounts, btrfs subvolumes), get no letter.
void BuildDriveTable(const std::vector<MountEntry>& mounts,
                     const std::function<bool(const MountEntry&)>& isRemovable,
                     DriveTable& table);

// The table of <root>/proc/self/mountinfo, built again only when the kernel
// reports a mount or an unmount: the file is kept open and polled for the
// change event that Documentation/filesystems/proc.rst describes.
class DriveTableReader {
public:
    explicit DriveTableReader(std::string root);
    ~DriveTableReader();
    DriveTableReader(const DriveTableReader&) = delete;
    DriveTableReader& operator=(const DriveTableReader&) = delete;

    // 1 with a current table, 0 when the mount table cannot be read.
    int Refresh();
    const DriveTable& table() const { return table_; }

private:
    bool Changed();

    std::string root_;
    int watch_ = -1;
    bool loaded_ = false;
    FileText text_;
    std::vector<MountEntry> mounts_;
    DriveTable table_;
};

}  // namespace ostrel
