/*
 * Answers system queries from kernel files, libc calls and route netlink, and converts the results
 * into the platform's own structs. Queries about one drive go through DriveOf, which refreshes the
 * drive table before looking up the letter. The memory queries share ReadMemory, and the basic
 * variants squeeze the same 64-bit figures into 32 bits. The drive table, the highest iowait and
 * the readers carry state from call to call.
 */
#include "platform/linux/linux_system_info.h"

#include <pwd.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "base/utf8_text.h"
#include "platform/linux/block_devices.h"
#include "platform/linux/filesystem_space.h"
#include "platform/linux/sysfs_net.h"

namespace ostrel {

namespace {

// Clamps where a plain cast would wrap: 5 GiB (0x140000000) would turn into 1 GiB, but comes out
// as 0xFFFFFFFF.
uint32_t Saturate32(uint64_t value) {
    return value > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(value);
}

char UpperLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

namespace {

KernelPath PathUnder(const std::string& root, std::string_view part) {
    KernelPath path(root);
    path.Add(part);
    return path;
}

// sysconf gives -1 for an error or an undetermined value; the fallback then stands in, so neither
// the tick rate nor the page size is ever zero.
uint64_t SystemValue(int name, uint64_t fallback) {
    const long value = sysconf(name);
    return value > 0 ? static_cast<uint64_t>(value) : fallback;
}

}  // namespace

// stats_ is handed to counters_, so it must stay declared before it in the class: members are
// initialised in the order of declaration, not in the order written here.
LinuxSystemInfo::LinuxSystemInfo(std::string root)
    : root_(root),
      ticksPerSecond_(SystemValue(_SC_CLK_TCK, 100)),
      pageSize_(SystemValue(_SC_PAGESIZE, 4096)),
      stats_(root),
      meminfo_(PathUnder(root, "proc/meminfo"), KernelFileKind::Whole),
      statm_(PathUnder(root, "proc/self/statm"), KernelFileKind::Whole),
      counters_(root, stats_),
      interfaces_(root),
      power_(root),
      drives_(root) {}

// The reference leads into drives_, so a later query that refreshes the drives can change what the
// caller sees.
const DriveTable& LinuxSystemInfo::Drives() {
    drives_.Refresh();
    return drives_.table();
}

int LinuxSystemInfo::QuerySystemTimes(SystemTimes& out) {
    const ProcStat* stat = stats_.Read(0.0);
    if (!stat) return 0;
    // Documentation/filesystems/proc.rst warns that iowait can decrease; idle
    // and elapsed time must never run backwards, so the highest value counts.
    CpuJiffies total = stat->total;
    // Readings of 500, 480 and 510 count as 500, 500 and 510.
    highestIowait_ = std::max(highestIowait_, total.iowait);
    total.iowait = highestIowait_;
    out = ToSystemTimes(total, stat->processors.size(), ticksPerSecond_);
    // Without a single processor the answer is a failure, although out has been filled by then.
    return out.processorCount > 0 ? 1 : 0;
}

int LinuxSystemInfo::ReadMemory(MemoryStatus& out, bool addressSpace) {
    MemInfo info;
    if (meminfo_.Read() != 1 || ParseMeminfo(meminfo_.view(), info) != 1) return 0;
    if (!addressSpace) {
        out = ToMemoryStatus(info, 0, 0);
        return 1;
    }
    // A failed read of statm costs only the process's own size, which then counts as 0; the
    // machine's figures still come through.
    const uint64_t vmSize = statm_.Read() == 1 ? ParseStatmSize(statm_.view(), pageSize_) : 0;
    out = ToMemoryStatus(info, vmSize, ProcessAddressSpace());
    return 1;
}

int LinuxSystemInfo::QueryMemoryStatus(MemoryStatus& out) { return ReadMemory(out, true); }

int LinuxSystemInfo::QueryMemoryFigures(MemoryStatus& out, bool addressSpace) {
    return ReadMemory(out, addressSpace);
}

BasicMemoryStatus LinuxSystemInfo::QueryBasicMemoryStatus() {
    MemoryStatus status;
    BasicMemoryStatus basic;
    // The return type has no room for a status, so a failure shows only as a default-constructed
    // struct.
    if (ReadMemory(status, true) != 1) return basic;
    basic.availPhys = Saturate32(status.availPhys);
    basic.totalPhys = Saturate32(status.totalPhys);
    basic.availPageFile = Saturate32(status.availPageFile);
    basic.totalPageFile = Saturate32(status.totalPageFile);
    basic.availVirtual = Saturate32(status.availVirtual);
    basic.totalVirtual = Saturate32(status.totalVirtual);
    return basic;
}

int LinuxSystemInfo::QueryPowerStatus(PowerStatus& out) {
    // The reader's result is ignored and the query succeeds either way; what to report is worked
    // out from the list of supplies alone.
    power_.Read(supplies_);
    out = CombinePowerSupplies(supplies_);
    return 1;
}

int LinuxSystemInfo::QueryIpAddressTable(std::vector<IpAddressRow>& rows) {
    return addressSource_ ? addressSource_(rows) : netlink_.Read(rows);
}

int LinuxSystemInfo::QueryInterfaceTable(std::vector<InterfaceRow>& rows) {
    return interfaces_.Read(rows);
}

int64_t LinuxSystemInfo::QueryUnixTime() { return static_cast<int64_t>(time(nullptr)); }

int LinuxSystemInfo::QueryDriveRoots(DriveRootList& out) {
    out.count = 0;
    if (drives_.Refresh() != 1) return 0;
    for (const LinuxDrive& drive : drives_.table().drives) {
        // Drives beyond the fixed room in roots are left out, and the query still succeeds.
        if (out.count == static_cast<int32_t>(out.roots.size())) break;
        DriveRoot& root = out.roots[out.count++];
        root.text = {drive.letter, ':', '/', '\0'};
    }
    return 1;
}

// Only the first character counts, in either case: "d:/" and "D" find the same drive. The pointer
// leads into the drive table, so use it before the next refresh and do not store it.
const LinuxDrive* LinuxSystemInfo::DriveOf(std::string_view root) {
    if (root.empty() || drives_.Refresh() != 1) return nullptr;
    return drives_.table().Find(UpperLetter(root[0]));
}

DriveType LinuxSystemInfo::QueryDriveType(std::string_view root) {
    const LinuxDrive* drive = DriveOf(root);
    return drive ? drive->type : DriveType::NoRootDir;
}

int LinuxSystemInfo::QueryVolumeLabel(std::string_view root, std::string& label) {
    label.clear();
    const LinuxDrive* drive = DriveOf(root);
    if (!drive) return 0;
    const std::string device = BlockDeviceName(root_, drive->major, drive->minor, drive->source);
    // A filesystem without a label is still a volume: the label is just empty.
    if (FindVolumeLabel(root_, device, label) == 1) {
        label.resize(Utf8Prefix(label, VolumeLabelMaxBytes).size());
    }
    return 1;
}

int LinuxSystemInfo::QueryDiskFreeSpace(std::string_view root, uint64_t& freeToCaller,
                                        uint64_t& total) {
    const LinuxDrive* drive = DriveOf(root);
    if (!drive) return 0;
    // The mount point is taken below root_, so with a fixture tree the space is that of the
    // filesystem holding the folder there. The outputs are written only after statvfs succeeds.
    KernelPath path(root_);
    path.Add(drive->mountPoint);
    struct statvfs info{};
    if (!path.valid() || statvfs(path.c_str(), &info) != 0) return 0;
    const UserSpace space = UserSpaceOf({info.f_blocks, info.f_bfree, info.f_bavail, info.f_frsize});
    freeToCaller = space.freeBytes;
    total = space.totalBytes;
    return 1;
}

int LinuxSystemInfo::QueryBasicDiskFreeSpace(std::string_view root, DiskGeometry& out) {
    uint64_t freeToCaller = 0;
    uint64_t total = 0;
    if (QueryDiskFreeSpace(root, freeToCaller, total) != 1) return 0;
    // A fixed geometry, not the filesystem's own: 512 * 8 makes clusters of 4096 bytes, so 1 GiB
    // counts as 262144 clusters. A remainder below one cluster is dropped, and the 32-bit counts
    // saturate from 16 TiB on.
    out.bytesPerSector = 512;
    out.sectorsPerCluster = 8;
    const uint64_t cluster = uint64_t{out.bytesPerSector} * out.sectorsPerCluster;
    out.freeClusters = Saturate32(freeToCaller / cluster);
    out.totalClusters = Saturate32(total / cluster);
    return 1;
}

void LinuxSystemInfo::QueryDriveKeys(DriveKeyList& keys) {
    // The letters given so far, including one given since the last tick.
    drives_.Refresh();
    keys = drives_.keys();
}

int LinuxSystemInfo::QueryUserName(std::string& out) {
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    std::string_view name;
    // getpwuid_r also returns 0 when the user has no entry and then leaves found null, so both are
    // checked before USER is tried.
    if (getpwuid_r(geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found) {
        name = found->pw_name;
    } else if (const char* user = std::getenv("USER")) {
        name = user;
    }
    // The name may still point into buffer, so it is copied before the function returns.
    out.assign(Utf8Prefix(name, UserNameMaxBytes));
    return name.empty() ? 0 : 1;
}

int LinuxSystemInfo::QueryComputerName(std::string& out) {
    utsname names{};
    if (uname(&names) != 0) return 0;
    // The short name, as a computer name carries no domain.
    std::string_view name(names.nodename);
    // Without a dot, find gives npos and substr keeps the whole name; "desk.lan" becomes "desk".
    name = name.substr(0, name.find('.'));
    out.assign(Utf8Prefix(name, ComputerNameMaxBytes));
    return out.empty() ? 0 : 1;
}

LocalTime LinuxSystemInfo::QueryLocalTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    LocalTime time;
    // tm counts years from 1900 and months from 0, so 100 and 0 mean January 2000.
    time.year = static_cast<uint16_t>(local.tm_year + 1900);
    time.month = static_cast<uint16_t>(local.tm_mon + 1);
    time.dayOfWeek = static_cast<uint16_t>(local.tm_wday);
    time.day = static_cast<uint16_t>(local.tm_mday);
    time.hour = static_cast<uint16_t>(local.tm_hour);
    time.minute = static_cast<uint16_t>(local.tm_min);
    // tm_sec reaches 60 in a leap second, which is held at 59.
    time.second = static_cast<uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
    time.milliseconds = static_cast<uint16_t>(now.tv_nsec / 1'000'000);
    return time;
}

}  // namespace ostrel
