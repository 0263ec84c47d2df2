#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace ostrel {

// What /sys and udev tell about the block device under a mount
// (Documentation/ABI/stable/sysfs-block for "removable" and "partition",
// Documentation/ABI/testing/sysfs-dev for /sys/dev/block/<major>:<minor>).

// The kernel's name of the device ("sdb1", "dm-0"): from the device numbers
// where they name a block device, else from the mount source under /dev
// (btrfs mounts carry numbers of their own). Empty when neither works.
std::string BlockDeviceName(const std::string& root, uint32_t major, uint32_t minor,
                            std::string_view source);

// 1 when the disk holding the device (the device itself, or the disk of a
// partition) reports itself removable.
bool IsRemovableBlockDevice(const std::string& root, std::string_view name);

// udev writes unsafe bytes of a label as "\xHH" in the by-label link names.
void DecodeUdevLabel(std::string_view name, std::string& out);

// The filesystem label from <root>/dev/disk/by-label, whose links point at
// the device node; 1 when a label names this device.
int FindVolumeLabel(const std::string& root, std::string_view deviceName, std::string& label);

// The filesystem UUID from <root>/dev/disk/by-uuid in the same way.
int FindVolumeUuid(const std::string& root, std::string_view deviceName, std::string& uuid);

}  // namespace ostrel
