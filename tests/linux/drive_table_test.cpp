/*
 * Follows filesystems from the mount table to drive letters that stay the same over time. Refresh
 * reads the table, sorts out which mounts are a user's drives and gives each a letter; keys() then
 * tells which filesystem owns which letter, by UUID or else by mount point. Handing that list to
 * SetKeys before a Refresh carries the letters over to another reader. The tests replace the mount
 * table between refreshes and compare the letters, and look up device names and labels directly.
 */
#include "platform/linux/drive_table.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    // A system folder covers what lies below it, but by whole path parts: /dev does not take in
    // /devices. Below /run, the sticks mounted under /run/media are the exception and count as the
    // user's.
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
    // Has to stop the test on a mismatch, because the loop below indexes expected by the drive's
    // position.
    ASSERT_EQ(drives.size(), std::size(expected));
    for (size_t i = 0; i < drives.size(); ++i) {
        EXPECT_EQ(drives[i].letter, expected[i].letter);
        EXPECT_EQ(drives[i].mountPoint, expected[i].mountPoint) << expected[i].letter;
        EXPECT_EQ(drives[i].type, expected[i].type) << expected[i].letter;
    }
    // The device number proves which of the two filesystems mounted on /data was taken, as the
    // mount point alone would fit both.
    EXPECT_EQ(reader.table().Find('E')->major, 8u);
    EXPECT_EQ(reader.table().Find('E')->minor, 49u);
    EXPECT_EQ(reader.table().Find('K'), nullptr);
}

// The mounts tree in a folder of its own, whose mount table a test replaces.
struct MountsTree {
    TempDir dir;
    MountsTree() {
        // Links must stay links, since device names and labels are found through where they point.
        // Without copy_symlinks the copy would follow them and throw at one whose target is not
        // there.
        std::filesystem::copy(FixturePath("mounts"), dir.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::copy_symlinks);
    }
    // Replaces the mount table alone. The device links stay as they were, so a filesystem can
    // still be matched to its UUID after it moved.
    void Use(const char* later) {
        dir.write("proc/self/mountinfo",
                  ReadWholeFile(FixturePath(std::string("mounts/proc/mountinfo-later/") + later)));
    }
};

// Keeps the order of the table, so a comparison also checks that a drive which returns is put back
// in its place by letter.
std::string LettersOf(const DriveTable& table) {
    std::string text;
    for (const LinuxDrive& drive : table.drives) {
        text += std::string(1, drive.letter) + "=" + drive.mountPoint + "\n";
    }
    return text;
}

TEST(DriveTable, LettersStayWithTheirFilesystemsAsOthersComeAndGo) {
    MountsTree tree;
    DriveTableReader reader(tree.dir.path());
    ASSERT_EQ(reader.Refresh(), 1);
    EXPECT_EQ(reader.table().Find('H')->key, "UUID=5E1F-0A2B");  // the stick, by its UUID
    EXPECT_EQ(reader.table().Find('F')->key, "/media/cdrom");    // no UUID: its mount point
    // The key list is indexed by letter, with A at 0.
    EXPECT_EQ(reader.keys()['C' - 'A'], "UUID=9f1c2d3e-4b5a-4c6d-8e7f-0a1b2c3d4e5f");
    const std::string unchanged =
        "C=/\nD=/boot/efi\nE=/data\nF=/media/cdrom\nG=/mnt/nas\n";

    // The stick is pulled and a tmpfs appears: nobody moves, H stays empty
    // and the tmpfs takes the first letter never given.
    tree.Use("stick-gone");
    reader.SetKeys(reader.keys());
    ASSERT_EQ(reader.Refresh(), 1);
    EXPECT_EQ(LettersOf(reader.table()),
              unchanged + "I=/srv/photos\nJ=/tmp\nK=/mnt/scratch\n");
    // The letter is gone from the table, but its key must outlive this refresh and being handed
    // back through SetKeys. The stick could not find H again otherwise.
    EXPECT_EQ(reader.table().Find('H'), nullptr);

    // Back, on another mount point: its UUID finds H again.
    tree.Use("stick-back");
    reader.SetKeys(reader.keys());
    ASSERT_EQ(reader.Refresh(), 1);
    EXPECT_EQ(LettersOf(reader.table()), unchanged +
                                             "H=/run/media/user/STICK ONE1\nI=/srv/photos\n"
                                             "J=/tmp\nK=/mnt/scratch\n");

    // The next start, with the letters the settings kept.
    const DriveKeyList saved = reader.keys();
    // This reader has seen nothing before, so the letters can only come from the saved keys.
    // Without them it would go by mount point order and give H to /mnt/scratch, which sorts before
    // /run/media and /tmp.
    DriveTableReader restarted(tree.dir.path());
    restarted.SetKeys(saved);
    ASSERT_EQ(restarted.Refresh(), 1);
    EXPECT_EQ(LettersOf(restarted.table()), LettersOf(reader.table()));
    EXPECT_EQ(restarted.keys(), saved);
}

TEST(DriveTable, WithEveryLetterRememberedANewFilesystemTakesOneWhoseOwnerIsAway) {
    MountsTree tree;
    DriveKeyList keys;
    // Fills D to Z with owners that are not mounted and leaves C without a key, so the root can
    // still get it.
    for (char letter = 'D'; letter <= 'Z'; ++letter) keys[letter - 'A'] = "/gone/" + std::string(1, letter);
    keys['G' - 'A'] = "/mnt/nas";  // still here
    DriveTableReader reader(tree.dir.path());
    reader.SetKeys(keys);
    ASSERT_EQ(reader.Refresh(), 1);
    // The new filesystems take over the lowest letters whose owners are away, in mount point
    // order, and step over G because its owner is mounted. A and B have no key either, yet no
    // drive is put there.
    EXPECT_EQ(LettersOf(reader.table()),
              "C=/\nD=/boot/efi\nE=/data\nF=/media/cdrom\nG=/mnt/nas\n"
              "H=/run/media/user/STICK ONE\nI=/srv/photos\nJ=/tmp\n");
    // Taking over a letter overwrites its key, so the former owner of D has lost its claim.
    EXPECT_EQ(reader.keys()['D' - 'A'], "UUID=1A2B-3C4D");
    EXPECT_EQ(reader.keys()['K' - 'A'], "/gone/K");  // the rest stays remembered
}

TEST(DriveTable, AKeyWrittenAsAMountPointStillFindsAFilesystemNowKnownByUuid) {
    MountsTree tree;
    DriveKeyList keys;
    // With no key at all, /data would get E, as in the plain fixture. The match by mount point
    // gives it Q, and the refresh then rewrites the key as the UUID, so from there on the letter
    // follows the filesystem and not the folder.
    keys['Q' - 'A'] = "/data";
    DriveTableReader reader(tree.dir.path());
    reader.SetKeys(keys);
    ASSERT_EQ(reader.Refresh(), 1);
    ASSERT_NE(reader.table().Find('Q'), nullptr);
    EXPECT_EQ(reader.table().Find('Q')->mountPoint, "/data");
    EXPECT_EQ(reader.keys()['Q' - 'A'], "UUID=7d2e9b40-15c6-4f3a-a8b9-c0d1e2f30415");
}

TEST(DriveTable, LabelsComeFromTheDevicesByLabelLinks) {
    const std::string root = FixturePath("mounts");
    // The btrfs mount has major 0, which leads to no block device, so the name has to come from
    // the source path. The network share has no such path either and ends up with an empty name,
    // no label and not removable. For sdb1 the removable flag belongs to the whole disk sdb, not
    // to the partition.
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
        // Holds old text on purpose: a lookup that finds no label has to clear it, not leave the
        // previous drive's label standing.
        std::string label = "old";
        EXPECT_EQ(FindVolumeLabel(root, device, label), c.label.empty() ? 0 : 1);
        EXPECT_EQ(label, c.label);
    }
    std::string decoded;
    // Exactly two hex digits belong to an escape, so the 2 after \x2f stays as text, and \xZZ is
    // kept as it is because it is not hex.
    DecodeUdevLabel("My\\x20Disk\\x2f2\\xZZ", decoded);
    EXPECT_EQ(decoded, "My Disk/2\\xZZ");
}

TEST(DriveTable, ThisMachineHasOnlyTheRootDrive) {
    DriveTableReader reader(FixturePath("this-machine"));
    ASSERT_EQ(reader.Refresh(), 1);
    ASSERT_EQ(reader.table().drives.size(), 1u);
    EXPECT_EQ(reader.table().drives[0].letter, 'C');
    EXPECT_EQ(reader.table().drives[0].source, "/dev/vda");
    // A refresh that cannot get a mount table reports 0, which keeps it apart from a machine
    // without drives.
    EXPECT_EQ(DriveTableReader(FixturePath("cpu-2")).Refresh(), 0);
}

}  // namespace
}  // namespace ostrel::test
