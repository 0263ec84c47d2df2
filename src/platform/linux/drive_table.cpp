/*
 * Turns the kernel's mount list into a table of lettered drives and keeps the letters steady
 * across mounts and unmounts. Refresh polls the mount table and, when it has changed or nothing is
 * loaded, parses it and calls BuildDriveTable with callbacks that look up removability and UUID.
 * The build filters the mounts, keeps one per device, gives remembered letters before new ones and
 * writes the result back into the keys. Those keys are the memory between builds; SetKeys replaces
 * them and forces the next Refresh to rebuild.
 */
#include "platform/linux/drive_table.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>

#include "platform/linux/block_devices.h"

namespace ostrel {

namespace {

// Names are compared whole. A type found in none of the lists or tests of ClassifyFilesystem
// counts as Pseudo and gets no letter unless it is mounted at "/".
constexpr std::string_view LocalFilesystems[] = {
    "ext2", "ext3",  "ext4",     "xfs",   "btrfs", "vfat",  "msdos", "exfat",   "ntfs",
    "ntfs3", "fuseblk", "f2fs", "jfs", "reiserfs", "hfs", "hfsplus", "apfs", "nilfs2",
    "bcachefs", "zfs", "ufs", "minix"};
constexpr std::string_view RemoteFilesystems[] = {
    "nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "ceph", "9p",
    "fuse.sshfs", "fuse.rclone", "fuse.glusterfs", "glusterfs", "davfs", "fuse.davfs"};

template <size_t N>
bool Contains(const std::string_view (&list)[N], std::string_view value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// The character after the folder must be a slash, so "/run/user" is below "/run" but "/runner" is
// not.
bool IsBelow(std::string_view path, std::string_view folder) {
    return path == folder ||
           (path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
            path[folder.size()] == '/');
}

// removable matters for local filesystems alone; the other kinds have a fixed type.
DriveType TypeOf(FilesystemKind kind, bool removable) {
    switch (kind) {
        case FilesystemKind::Local: return removable ? DriveType::Removable : DriveType::Fixed;
        case FilesystemKind::Optical: return DriveType::CdRom;
        case FilesystemKind::Ram: return DriveType::RamDisk;
        case FilesystemKind::Remote: return DriveType::Remote;
        case FilesystemKind::Pseudo: break;
    }
    return DriveType::Unknown;
}

// The entry that is visible at a mount point is the last one mounted there.
bool IsHidden(const std::vector<MountEntry>& mounts, size_t index) {
    for (size_t later = index + 1; later < mounts.size(); ++later) {
        if (mounts[later].mountPoint == mounts[index].mountPoint) return true;
    }
    return false;
}

bool SameDevice(const MountEntry& a, const LinuxDrive& b) {
    return a.major == b.major && a.minor == b.minor;
}

LinuxDrive MakeDrive(const MountEntry& entry, DriveType type) {
    LinuxDrive drive;
    drive.type = type;
    drive.major = entry.major;
    drive.minor = entry.minor;
    drive.mountPoint = entry.mountPoint;
    drive.source = entry.source;
    return drive;
}

}  // namespace

FilesystemKind ClassifyFilesystem(std::string_view fsType) {
    if (Contains(LocalFilesystems, fsType)) return FilesystemKind::Local;
    if (fsType == "iso9660" || fsType == "udf") return FilesystemKind::Optical;
    if (fsType == "tmpfs" || fsType == "ramfs") return FilesystemKind::Ram;
    if (Contains(RemoteFilesystems, fsType)) return FilesystemKind::Remote;
    return FilesystemKind::Pseudo;
}

bool IsSystemMountPoint(std::string_view mountPoint) {
    // Must be tested before "/run", which would otherwise claim the removable media as well.
    if (IsBelow(mountPoint, "/run/media")) return false;
    return IsBelow(mountPoint, "/proc") || IsBelow(mountPoint, "/sys") ||
           IsBelow(mountPoint, "/dev") || IsBelow(mountPoint, "/run");
}

const LinuxDrive* DriveTable::Find(char letter) const {
    for (const LinuxDrive& drive : drives) {
        if (drive.letter == letter) return &drive;
    }
    return nullptr;
}

std::string DriveKeyOf(const MountEntry& entry, std::string_view uuid) {
    // The prefix keeps UUID keys apart from mount points, which begin with a slash.
    if (!uuid.empty()) return "UUID=" + std::string(uuid);
    return entry.mountPoint;
}

namespace {

// Index 3. The searches start here, so A and B are never given out and C stays with "/".
constexpr int FirstFreeLetter = 'D' - 'A';

// A remembered key also holds for the same mount point, so a key written
// before udev named the filesystem's UUID still finds its letter.
bool Remembers(const std::string& key, const LinuxDrive& drive) {
    // An unused letter has an empty key, which must not match a drive whose own fields are empty.
    return !key.empty() && (key == drive.key || key == drive.mountPoint);
}

int RememberedLetter(const DriveKeyList& keys, const std::array<bool, 26>& taken,
                     const LinuxDrive& drive) {
    for (int i = FirstFreeLetter; i < static_cast<int>(keys.size()); ++i) {
        // Skipping taken letters keeps two drives from sharing one when both match the same key.
        if (!taken[i] && Remembers(keys[i], drive)) return i;
    }
    return -1;
}

// The first letter nothing holds or is remembered by; else the first whose
// filesystem is away, which then forgets it.
int NewLetter(const DriveKeyList& keys, const std::array<bool, 26>& taken) {
    // If D is remembered by an absent stick and E is unused, a new filesystem gets E. Only when no
    // letter without a key is left does the second loop hand out D.
    for (int i = FirstFreeLetter; i < static_cast<int>(keys.size()); ++i) {
        if (!taken[i] && keys[i].empty()) return i;
    }
    for (int i = FirstFreeLetter; i < static_cast<int>(keys.size()); ++i) {
        if (!taken[i]) return i;
    }
    return -1;
}

}  // namespace

// Works in a fixed order: collect the candidates, sort them, drop repeated devices, give out
// letters, then store the keys. keys is both input and output, so the caller must pass the same
// list again for letters to persist.
void BuildDriveTable(const std::vector<MountEntry>& mounts, const MountDevice& device,
                     DriveKeyList& keys, DriveTable& table) {
    table.drives.clear();
    std::vector<const MountEntry*> others;
    for (size_t i = 0; i < mounts.size(); ++i) {
        const MountEntry& entry = mounts[i];
        if (IsHidden(mounts, i)) continue;
        const FilesystemKind kind = ClassifyFilesystem(entry.fsType);
        if (entry.mountPoint == "/") {
            // The system's own filesystem is C: whatever it is made of.
            const DriveType type =
                kind == FilesystemKind::Remote ? DriveType::Remote : DriveType::Fixed;
            // Hidden entries are already skipped, so at most one "/" gets here and the table holds
            // either that drive alone or nothing when the others follow.
            table.drives.insert(table.drives.begin(), MakeDrive(entry, type));
            table.drives.front().letter = 'C';
            table.drives.front().key = DriveKeyOf(entry, device.uuid(entry));
        } else if (kind != FilesystemKind::Pseudo && !IsSystemMountPoint(entry.mountPoint)) {
            others.push_back(&entry);
        }
    }
    // The order decides two things: which mount stands for a device that is mounted several times,
    // and who gets the lower new letter. Of "/mnt/a" and "/mnt/b" on one device, "/mnt/a" is kept.
    std::stable_sort(others.begin(), others.end(), [](const MountEntry* a, const MountEntry* b) {
        return a->mountPoint < b->mountPoint;
    });
    // 1 when "/" was found, else 0; the drives from this position on still need letters.
    const size_t first = table.drives.size();
    for (const MountEntry* entry : others) {
        // The search includes "/", so another mount of the root device gets no drive of its own.
        const bool lettered = std::any_of(table.drives.begin(), table.drives.end(),
                                          [&](const LinuxDrive& d) { return SameDevice(*entry, d); });
        if (lettered) continue;
        const FilesystemKind kind = ClassifyFilesystem(entry->fsType);
        // The kind is tested first, so the device is asked about only where the answer can change
        // the type.
        const bool removable = kind == FilesystemKind::Local && device.isRemovable(*entry);
        table.drives.push_back(MakeDrive(*entry, TypeOf(kind, removable)));
        table.drives.back().key = DriveKeyOf(*entry, device.uuid(*entry));
    }
    std::array<bool, 26> taken{};
    taken['C' - 'A'] = first == 1;
    if (first == 1) keys['C' - 'A'] = table.drives.front().key;
    // Remembered filesystems first, so that a new one never takes their letter.
    for (size_t i = first; i < table.drives.size(); ++i) {
        const int letter = RememberedLetter(keys, taken, table.drives[i]);
        if (letter < 0) continue;
        table.drives[i].letter = static_cast<char>('A' + letter);
        taken[letter] = true;
    }
    for (size_t i = first; i < table.drives.size(); ++i) {
        if (table.drives[i].letter != 0) continue;
        const int letter = NewLetter(keys, taken);
        // D to Z are used up. The remaining drives keep letter 0 and are removed below.
        if (letter < 0) break;
        table.drives[i].letter = static_cast<char>('A' + letter);
        taken[letter] = true;
    }
    for (const LinuxDrive& drive : table.drives) {
        // Letters without a mounted drive keep their old key, which is how a filesystem finds its
        // letter when it returns. A key that matched by mount point is replaced here by the UUID
        // once that is known.
        if (drive.letter != 0) keys[drive.letter - 'A'] = drive.key;
    }
    std::erase_if(table.drives, [](const LinuxDrive& d) { return d.letter == 0; });
    std::sort(table.drives.begin(), table.drives.end(),
              [](const LinuxDrive& a, const LinuxDrive& b) { return a.letter < b.letter; });
}

DriveTableReader::DriveTableReader(std::string root) : root_(std::move(root)) {}

DriveTableReader::~DriveTableReader() {
    if (watch_ >= 0) close(watch_);
}

// The timeout of 0 makes this a check without waiting. When there is no watch or the poll fails,
// it reports a change, so the table is read again rather than trusted.
bool DriveTableReader::Changed() {
    if (watch_ < 0) return true;
    pollfd watched{watch_, POLLPRI, 0};
    if (poll(&watched, 1, 0) < 0) return true;
    return (watched.revents & (POLLPRI | POLLERR)) != 0;
}

int DriveTableReader::Refresh() {
    KernelPath path(root_);
    path.Add("proc/self/mountinfo");
    // Opened before the text is read, so that a mount made in between is still reported by a later
    // poll. If the open fails, the next Refresh tries again.
    if (watch_ < 0) watch_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (loaded_ && !Changed()) return 1;
    if (text_.Read(path) != 1) {
        // The poll may already have consumed the change event, so without this the next Refresh
        // could take the old table for current.
        loaded_ = false;
        return 0;
    }
    ParseMountinfo(text_.view(), mounts_);
    const std::string& root = root_;
    auto deviceOf = [&root](const MountEntry& entry) {
        return BlockDeviceName(root, entry.major, entry.minor, entry.source);
    };
    // The callbacks hold references to locals of this call, so device must not be kept beyond it.
    MountDevice device;
    device.isRemovable = [&](const MountEntry& entry) {
        return IsRemovableBlockDevice(root, deviceOf(entry));
    };
    device.uuid = [&](const MountEntry& entry) {
        std::string uuid;
        FindVolumeUuid(root, deviceOf(entry), uuid);
        return uuid;
    };
    BuildDriveTable(mounts_, device, keys_, table_);
    loaded_ = true;
    return 1;
}

void DriveTableReader::SetKeys(const DriveKeyList& keys) {
    keys_ = keys;
    // table() still returns the old letters until the next Refresh.
    loaded_ = false;
}

}  // namespace ostrel
