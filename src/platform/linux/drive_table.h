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
// filesystems a user would call drives keep the letter they were given once.
// A letter is remembered by the filesystem's key (its UUID where udev names
// one, else its mount point), so a stick or a tmpfs that comes and goes never
// moves another filesystem's letter; a filesystem seen for the first time
// takes the first letter from D: that no filesystem holds or is remembered
// by, in the order of the mount points.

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
    std::string key;  // "UUID=..." or the mount point
};

// Letter order; at most the 24 letters C to Z.
struct DriveTable {
    std::vector<LinuxDrive> drives;
    const LinuxDrive* Find(char letter) const;
};

// What the table asks about a mount's block device.
struct MountDevice {
    std::function<bool(const MountEntry&)> isRemovable;
    std::function<std::string(const MountEntry&)> uuid;  // empty when none is known
};

// The key a letter is remembered by.
std::string DriveKeyOf(const MountEntry& entry, std::string_view uuid);

// Builds the table from the mounts and the remembered keys, which it updates
// with the letters it gives. A mount hidden by a later one on the same mount
// point, and a second mount of a filesystem already lettered (bind mounts,
// btrfs subvolumes), get no letter. When every letter is remembered, a new
// filesystem takes the first letter whose filesystem is not mounted now.
void BuildDriveTable(const std::vector<MountEntry>& mounts, const MountDevice& device,
                     DriveKeyList& keys, DriveTable& table);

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
    // The remembered letters; setting them builds the table again.
    void SetKeys(const DriveKeyList& keys);
    const DriveKeyList& keys() const { return keys_; }

private:
    bool Changed();

    std::string root_;
    int watch_ = -1;
    bool loaded_ = false;
    FileText text_;
    std::vector<MountEntry> mounts_;
    DriveTable table_;
    DriveKeyList keys_;
};

}  // namespace ostrel
