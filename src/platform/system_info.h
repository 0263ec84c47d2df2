#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/local_time.h"

namespace ostrel {

// The longest names the queries below return, in bytes.
constexpr size_t UserNameMaxBytes = 256;
constexpr size_t ComputerNameMaxBytes = 15;
constexpr size_t VolumeLabelMaxBytes = 99;

// Handles of the performance-counter service; 0 always means none.
using CounterQueryHandle = uint32_t;
using CounterHandle = uint32_t;

// The counter paths the samplers open. Every implementation answers these.
inline constexpr const char* ProcessorTotalCounterPath = "\\Processor(_Total)\\% Processor Time";
inline constexpr const char* ProcessorCounterPathPattern = "\\Processor(%d)\\%% Processor Time";
inline constexpr const char* DiskBytesCounterPath = "\\PhysicalDisk(_Total)\\Disk Bytes/sec";
inline constexpr const char* DiskReadCounterPath = "\\PhysicalDisk(_Total)\\Disk Read Bytes/sec";
inline constexpr const char* DiskWriteCounterPath = "\\PhysicalDisk(_Total)\\Disk Write Bytes/sec";

// The processor time accounting at one moment, in 100 ns units.
struct SystemTimes {
    uint32_t processorCount = 0;
    uint64_t currentTime = 0;
    uint64_t idleTime = 0;  // summed over all processors
};

// Memory figures in bytes. The page file pair counts physical memory and swap
// together, as a commit limit does.
struct MemoryStatus {
    uint64_t availPhys = 0;
    uint64_t totalPhys = 0;
    uint64_t availPageFile = 0;
    uint64_t totalPageFile = 0;
    uint64_t availVirtual = 0;
    uint64_t totalVirtual = 0;
};

// The older 32-bit form of the same six figures.
struct BasicMemoryStatus {
    uint32_t availPhys = 0;
    uint32_t totalPhys = 0;
    uint32_t availPageFile = 0;
    uint32_t totalPageFile = 0;
    uint32_t availVirtual = 0;
    uint32_t totalVirtual = 0;
};

constexpr uint8_t AcLineOffline = 0;
constexpr uint8_t AcLineOnline = 1;
constexpr uint8_t AcLineUnknown = 255;
constexpr uint8_t BatteryFlagHigh = 1;
constexpr uint8_t BatteryFlagLow = 2;
constexpr uint8_t BatteryFlagCritical = 4;
constexpr uint8_t BatteryFlagCharging = 8;
constexpr uint8_t BatteryFlagNoBattery = 128;
constexpr uint8_t BatteryPercentUnknown = 255;
constexpr uint32_t BatteryTimeUnknown = 0xFFFFFFFFu;

struct PowerStatus {
    uint8_t ACLineStatus = 0;
    uint8_t BatteryFlag = 0;
    uint8_t BatteryLifePercent = 0;
    uint8_t Reserved1 = 0;
    uint32_t BatteryLifeTime = 0;      // seconds, BatteryTimeUnknown when not known
    uint32_t BatteryFullLifeTime = 0;  // seconds, BatteryTimeUnknown when not known
};

// IPv4 values hold the first octet in the lowest byte.
struct IpAddressRow {
    uint32_t address = 0;
    uint32_t ifIndex = 0;
    uint32_t mask = 0;
};

constexpr uint32_t InterfaceTypeOther = 1;
constexpr uint32_t InterfaceTypeEthernet = 6;
constexpr uint32_t InterfaceTypePpp = 23;
constexpr uint32_t InterfaceTypeLoopback = 24;
constexpr uint32_t InterfaceTypeWireless = 71;
constexpr uint32_t InterfaceTypeTunnel = 131;

constexpr uint32_t OperStatusNonOperational = 0;
constexpr uint32_t OperStatusConnecting = 3;
constexpr uint32_t OperStatusOperational = 5;

// A link whose speed the system does not know (no link, a virtual device, a
// driver that reports none): shown as no value rather than as 0 bit/s.
inline constexpr uint64_t LinkSpeedUnknown = ~uint64_t{0};

struct InterfaceRow {
    uint32_t ifIndex = 0;
    uint32_t type = 0;
    uint32_t physAddrLength = 0;
    std::array<uint8_t, 8> physAddr{};
    uint32_t descriptionLength = 0;  // bytes of description that the row reports
    std::array<char, 256> description{};
    uint64_t speed = 0;  // bit/s; LinkSpeedUnknown when the system gives none
    uint32_t operStatus = 0;
    // Byte counters since the device was created. They only grow while it
    // lives; one that goes backwards belongs to a device made again.
    uint64_t outOctets = 0;
    uint64_t inOctets = 0;
};

enum class DriveType : uint32_t {
    Unknown = 0,
    NoRootDir = 1,
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    CdRom = 5,
    RamDisk = 6,
};

// A drive root: the letter, a colon and the path separator, NUL-terminated.
struct DriveRoot {
    std::array<char, 4> text{};
    std::string_view view() const { return std::string_view(text.data()); }
};

struct DriveRootList {
    int32_t count = 0;
    std::array<DriveRoot, 26> roots{};
};

// What keeps a drive letter with its volume where the system letters the
// volumes itself (a mount point, or "UUID=..." of the filesystem): entry i
// belongs to the letter 'A' + i, empty for a letter given to nothing yet.
using DriveKeyList = std::array<std::string, 26>;

struct DiskGeometry {
    uint32_t sectorsPerCluster = 0;
    uint32_t bytesPerSector = 0;
    uint32_t freeClusters = 0;
    uint32_t totalClusters = 0;
};

// What the samplers ask of the operating system. Results are 1 for success
// and 0 for failure; -1 where a query says so (the query does not exist on
// this system, so the caller takes its older fallback).
class SystemInfo {
public:
    virtual ~SystemInfo() = default;

    virtual int QuerySystemTimes(SystemTimes& out) = 0;

    // Performance counters. Paths are the classic counter paths such as
    // "\Processor(_Total)\% Processor Time". A counter yields a value only
    // after two collections, as a rate needs two points.
    virtual int LoadCounterLibrary() = 0;
    virtual void UnloadCounterLibrary() = 0;
    virtual CounterQueryHandle OpenCounterQuery() = 0;
    virtual int ValidateCounterPath(std::string_view path) = 0;
    virtual CounterHandle AddCounter(CounterQueryHandle query, std::string_view path) = 0;
    virtual int CollectCounterData(CounterQueryHandle query) = 0;
    virtual int ReadCounterValue(CounterHandle counter, double& value) = 0;
    virtual void CloseCounterQuery(CounterQueryHandle query) = 0;

    // -1 when the 64-bit query does not exist here.
    virtual int QueryMemoryStatus(MemoryStatus& out) = 0;
    // The same; without `addressSpace` the two address-space figures may be
    // left 0, where reading them costs something of its own.
    virtual int QueryMemoryFigures(MemoryStatus& out, bool addressSpace) {
        (void)addressSpace;
        return QueryMemoryStatus(out);
    }
    virtual BasicMemoryStatus QueryBasicMemoryStatus() = 0;

    virtual int QueryPowerStatus(PowerStatus& out) = 0;

    // The tables reuse the caller's buffers, which only grow.
    virtual int QueryIpAddressTable(std::vector<IpAddressRow>& rows) = 0;
    virtual int QueryInterfaceTable(std::vector<InterfaceRow>& rows) = 0;
    virtual int64_t QueryUnixTime() = 0;  // seconds since 1970-01-01 UTC

    virtual int QueryDriveRoots(DriveRootList& out) = 0;
    virtual DriveType QueryDriveType(std::string_view root) = 0;
    // The label is cut to 99 bytes.
    virtual int QueryVolumeLabel(std::string_view root, std::string& label) = 0;
    // -1 when the 64-bit query does not exist here.
    virtual int QueryDiskFreeSpace(std::string_view root, uint64_t& freeToCaller,
                                   uint64_t& total) = 0;
    virtual int QueryBasicDiskFreeSpace(std::string_view root, DiskGeometry& out) = 0;

    // The letters given in earlier runs, which a system that letters its
    // volumes keeps: a volume takes its remembered letter again, and a new one
    // the first letter that is neither remembered nor taken. A system whose
    // drives carry letters of their own needs none and keeps none.
    virtual void SetDriveKeys(const DriveKeyList& keys) { (void)keys; }
    // The keys as they stand now, for the settings; a system that keeps none
    // leaves keys as they are.
    virtual void QueryDriveKeys(DriveKeyList& keys) { (void)keys; }

    virtual int QueryUserName(std::string& out) = 0;      // at most 256 bytes
    virtual int QueryComputerName(std::string& out) = 0;  // at most 15 bytes
    virtual LocalTime QueryLocalTime() = 0;
};

}  // namespace ostrel
