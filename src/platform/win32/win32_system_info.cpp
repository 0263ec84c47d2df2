/*
 * Answers queries about memory, power, network, drives, names and time by calling the system and
 * copying the results into the program's own types. Most queries return 1 on success and 0 on
 * failure, while those that return a value directly have no separate error result. The drive
 * queries first bring their root into one form, and names pass through a shared conversion to
 * UTF-8 with a byte limit. Nothing is cached here, so each call asks anew.
 */
#include "platform/win32/win32_system_info.h"

#include <windows.h>

#include <lmcons.h>

#include <ctime>

#include "base/utf8_text.h"
#include "platform/win32/ip_helper_tables.h"
#include "platform/win32/nt_processor_times.h"
#include "platform/win32/wide_text.h"

namespace ostrel {
namespace {

// Clamps where a plain cast would wrap: 6 GiB (6442450944) becomes 4294967295, not 2147483648.
uint32_t Saturate32(uint64_t value) {
    return value > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(value);
}

// A drive root as the API wants it: "C:\" whichever separator the caller used.
std::wstring RootPath(std::string_view root) {
    std::wstring path = WidePath(root);
    // An empty path stays empty, since a lone backslash would mean the root of the current drive.
    if (!path.empty() && path.back() != L'\\') path += L'\\';
    return path;
}

// Text the system gives in UTF-16, cut to a byte count without splitting a
// character.
std::string Utf8Cut(std::wstring_view wide, std::size_t maxBytes) {
    // The limit counts UTF-8 bytes, so the cut must follow the conversion: a limit of 4 applied to
    // three two-byte letters keeps two of them.
    const std::string text = Utf8FromWide(wide);
    return std::string(Utf8Prefix(text, maxBytes));
}

}  // namespace

int Win32SystemInfo::QuerySystemTimes(SystemTimes& out) { return QueryNtProcessorTimes(out); }

int Win32SystemInfo::QueryMemoryStatus(MemoryStatus& out) {
    MEMORYSTATUSEX status{};
    // The call fails unless the structure's size is filled in first.
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status)) return 0;
    out.availPhys = status.ullAvailPhys;
    out.totalPhys = status.ullTotalPhys;
    out.availPageFile = status.ullAvailPageFile;
    // The system's page file figures are commit limits that include physical memory, not the size
    // of the file on disk.
    out.totalPageFile = status.ullTotalPageFile;
    out.availVirtual = status.ullAvailVirtual;
    out.totalVirtual = status.ullTotalVirtual;
    return 1;
}

BasicMemoryStatus Win32SystemInfo::QueryBasicMemoryStatus() {
    // The 32-bit figures are the 64-bit ones held at their largest value, as
    // the old call reports memory beyond 4 GiB.
    MemoryStatus status;
    BasicMemoryStatus basic;
    // On failure the caller gets a default-constructed result and no other sign of the error.
    if (QueryMemoryStatus(status) != 1) return basic;
    basic.availPhys = Saturate32(status.availPhys);
    basic.totalPhys = Saturate32(status.totalPhys);
    basic.availPageFile = Saturate32(status.availPageFile);
    basic.totalPageFile = Saturate32(status.totalPageFile);
    basic.availVirtual = Saturate32(status.availVirtual);
    basic.totalVirtual = Saturate32(status.totalVirtual);
    return basic;
}

int Win32SystemInfo::QueryPowerStatus(PowerStatus& out) {
    SYSTEM_POWER_STATUS status{};
    if (!GetSystemPowerStatus(&status)) return 0;
    // The system's marks for "unknown", 255 in the byte fields and all bits set in the times, are
    // passed on as they are for the caller to interpret.
    out.ACLineStatus = status.ACLineStatus;
    out.BatteryFlag = status.BatteryFlag;
    out.BatteryLifePercent = status.BatteryLifePercent;
    out.Reserved1 = 0;
    out.BatteryLifeTime = status.BatteryLifeTime;
    out.BatteryFullLifeTime = status.BatteryFullLifeTime;
    return 1;
}

int Win32SystemInfo::QueryIpAddressTable(std::vector<IpAddressRow>& rows) {
    // The buffer is a member, so successive calls on one object share it.
    return ReadIpAddressTable(addressBuffer_, rows);
}

int Win32SystemInfo::QueryInterfaceTable(std::vector<InterfaceRow>& rows) {
    return ReadInterfaceTable(rows);
}

int64_t Win32SystemInfo::QueryUnixTime() { return static_cast<int64_t>(std::time(nullptr)); }

int Win32SystemInfo::QueryDriveRoots(DriveRootList& out) {
    out.count = 0;
    const DWORD letters = GetLogicalDrives();
    if (letters == 0) return 0;
    for (int i = 0; i < 26; ++i) {
        // Bit 0 stands for A, so a mask of 12 (bits 2 and 3) gives "C:\" and "D:\" with count 2.
        // The count can reach 26, and roots needs room for that many.
        if (!(letters & (1u << i))) continue;
        out.roots[out.count++].text = {static_cast<char>('A' + i), ':', '\\', '\0'};
    }
    return 1;
}

DriveType Win32SystemInfo::QueryDriveType(std::string_view root) {
    const UINT type = GetDriveTypeW(RootPath(root).c_str());
    // The cast relies on DriveType using the same numbers as GetDriveTypeW; a value above RamDisk
    // becomes Unknown.
    return type <= static_cast<UINT>(DriveType::RamDisk) ? static_cast<DriveType>(type)
                                                         : DriveType::Unknown;
}

int Win32SystemInfo::QueryVolumeLabel(std::string_view root, std::string& label) {
    label.clear();
    wchar_t name[MAX_PATH + 1] = {};
    if (!GetVolumeInformationW(RootPath(root).c_str(), name, MAX_PATH + 1, nullptr, nullptr,
                               nullptr, nullptr, 0)) {
        return 0;
    }
    // A volume without a label succeeds with empty text, so only the return value tells it from a
    // drive that could not be read.
    label = Utf8Cut(name, VolumeLabelMaxBytes);
    return 1;
}

int Win32SystemInfo::QueryDiskFreeSpace(std::string_view root, uint64_t& freeToCaller,
                                        uint64_t& total) {
    ULARGE_INTEGER available{};
    ULARGE_INTEGER size{};
    // The first figure is what this user may still use, which disk quotas can make smaller than
    // the free space of the volume; the null skips that overall figure.
    if (!GetDiskFreeSpaceExW(RootPath(root).c_str(), &available, &size, nullptr)) return 0;
    freeToCaller = available.QuadPart;
    total = size.QuadPart;
    return 1;
}

int Win32SystemInfo::QueryBasicDiskFreeSpace(std::string_view root, DiskGeometry& out) {
    DWORD sectorsPerCluster = 0;
    DWORD bytesPerSector = 0;
    DWORD freeClusters = 0;
    DWORD totalClusters = 0;
    if (!GetDiskFreeSpaceW(RootPath(root).c_str(), &sectorsPerCluster, &bytesPerSector,
                           &freeClusters, &totalClusters)) {
        return 0;
    }
    // The order must match the members of DiskGeometry. Bytes are the product of the figures: 8
    // sectors of 512 bytes make a 4096-byte cluster, and 2000000 free clusters make 8192000000
    // bytes, which needs 64-bit arithmetic.
    out = {sectorsPerCluster, bytesPerSector, freeClusters, totalClusters};
    return 1;
}

int Win32SystemInfo::QueryUserName(std::string& out) {
    wchar_t name[UNLEN + 1] = {};
    // The size goes in as the room in characters, with the terminator included, hence the extra
    // one in both places.
    DWORD size = UNLEN + 1;
    out.clear();
    if (!GetUserNameW(name, &size)) return 0;
    out = Utf8Cut(name, UserNameMaxBytes);
    return out.empty() ? 0 : 1;
}

int Win32SystemInfo::QueryComputerName(std::string& out) {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    out.clear();
    if (!GetComputerNameW(name, &size)) return 0;
    out = Utf8Cut(name, ComputerNameMaxBytes);
    // Unlike a volume label, an empty name counts as a failure.
    return out.empty() ? 0 : 1;
}

LocalTime Win32SystemInfo::QueryLocalTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    LocalTime time;
    time.year = now.wYear;
    // Months run from 1 to 12 and the day of the week from 0 for Sunday, as the system gives them,
    // unlike the zero-based months of the C library's tm.
    time.month = now.wMonth;
    time.dayOfWeek = now.wDayOfWeek;
    time.day = now.wDay;
    time.hour = now.wHour;
    time.minute = now.wMinute;
    time.second = now.wSecond;
    time.milliseconds = now.wMilliseconds;
    return time;
}

}  // namespace ostrel
