#include "platform/linux/drive_table.h"

#include <gtest/gtest.h>

#include "platform/linux/block_devices.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

TEST(DriveTable, FilesystemKindsAndSystemMounts) {
    const struct {
        std::string_view fsType;
        FilesystemKind kind;
    } kinds[] = {{"ext4", FilesystemKind::Local},   {"fuseblk", FilesystemKind::Local},
                 {"iso9660", FilesystemKind::Optical}, {"tmpfs", FilesystemKind::Ram},
                 {"nfs4", FilesystemKind::Remote},  {"fuse.sshfs", FilesystemKind::Remote},
                 {"squashfs", FilesystemKind::Pseudo}, {"overlay", FilesystemKind::Pseudo},
                 {"proc", FilesystemKind::Pseudo}};
    for (const auto& c : kinds) EXPECT_EQ(ClassifyFilesystem(c.fsType), c.kind) << c.fsType;
    const struct {
        std::string_view mountPoint;
        bool system;
    } points[] = {{"/run", true},          {"/run/user/1000", true}, {"/dev/shm", true},
                  {"/run/media/u/X", false}, {"/devices", false},    {"/home", false}};
    for (const auto& c : points) {
        EXPECT_EQ(IsSystemMountPoint(c.mountPoint), c.system) << c.mountPoint;
    }
}

TEST(DriveTable, LettersTheUsersFilesystemsInMountPointOrder) {
    DriveTableReader reader(FixturePath("mounts"));
    ASSERT_EQ(reader.Refresh(), 1);
    const struct {
        char letter;
        const char* mountPoint;
        DriveType type;
    } expected[] = {{'C', "/", DriveType::Fixed},
                    {'D', "/boot/efi", DriveType::Fixed},
                    {'E', "/data", DriveType::Fixed},  // the xfs that hides the ext4
                    {'F', "/media/cdrom", DriveType::CdRom},
                    {'G', "/mnt/nas", DriveType::Remote},
                    {'H', "/run/media/user/STICK ONE", DriveType::Removable},
                    {'I', "/srv/photos", DriveType::Fixed},  // the hidden ext4, seen here
                    {'J', "/tmp", DriveType::RamDisk}};
    const auto& drives = reader.table().drives;
    ASSERT_EQ(drives.size(), std::size(expected));
    for (size_t i = 0; i < drives.size(); ++i) {
        EXPECT_EQ(drives[i].letter, expected[i].letter);
        EXPECT_EQ(drives[i].mountPoint, expected[i].mountPoint) << expected[i].letter;
        EXPECT_EQ(drives[i].type, expected[i].type) << expected[i].letter;
    }
    EXPECT_EQ(reader.table().Find('E')->major, 8u);
    EXPECT_EQ(reader.table().Find('E')->minor, 49u);
    EXPECT_EQ(reader.table().Find('K'), nullptr);
}

TEST(DriveTable, LabelsComeFromTheDevicesByLabelLinks) {
    const std::string root = FixturePath("mounts");
    const struct {
        uint32_t major, minor;
        std::string_view source, device, label;
        bool removable;
    } cases[] = {{259, 1, "/dev/nvme0n1p1", "nvme0n1p1", "EFI", false},
                 {0, 33, "/dev/nvme0n1p2", "nvme0n1p2", "fedora", false},  // btrfs numbers
                 {8, 17, "/dev/sdb1", "sdb1", "STICK ONE", true},
                 {11, 0, "/dev/sr0", "sr0", "", true},
                 {0, 40, "nas.local:/export/media", "", "", false}};
    for (const auto& c : cases) {
        const std::string device = BlockDeviceName(root, c.major, c.minor, c.source);
        EXPECT_EQ(device, c.device) << c.source;
        EXPECT_EQ(IsRemovableBlockDevice(root, device), c.removable) << c.source;
        std::string label = "old";
        EXPECT_EQ(FindVolumeLabel(root, device, label), c.label.empty() ? 0 : 1);
        EXPECT_EQ(label, c.label);
    }
    std::string decoded;
    DecodeUdevLabel("My\\x20Disk\\x2f2\\xZZ", decoded);
    EXPECT_EQ(decoded, "My Disk/2\\xZZ");
}

TEST(DriveTable, ThisMachineHasOnlyTheRootDrive) {
    DriveTableReader reader(FixturePath("this-machine"));
    ASSERT_EQ(reader.Refresh(), 1);
    ASSERT_EQ(reader.table().drives.size(), 1u);
    EXPECT_EQ(reader.table().drives[0].letter, 'C');
    EXPECT_EQ(reader.table().drives[0].source, "/dev/vda");
    EXPECT_EQ(DriveTableReader(FixturePath("cpu-2")).Refresh(), 0);
}

}  // namespace
}  // namespace ostrel::test
