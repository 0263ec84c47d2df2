#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "metrics/function_code.h"
#include "metrics/history_ring.h"
#include "platform/extra_system_info.h"

namespace ostrel {

inline constexpr int32_t ExtraHistoryLength = 600;
inline constexpr double ExtraNoValue = std::numeric_limits<double>::quiet_NaN();
using ExtraHistory =
    HistoryRing<ExtraHistoryLength, std::bit_cast<uint64_t>(ExtraNoValue)>;

// Choice 0 of the temperatures is the hottest processor sensor; a skin names
// up to this many others by their "chip/label" text (`Sensor=`).
inline constexpr int SensorChoiceCount = 17;
inline constexpr int TopProcessCount = 10;
inline constexpr int GpuSlotCount = 4;
inline constexpr int DiskRateSlotCount = 16;
inline constexpr size_t ProcessNameMaxBytes = 63;

// The groups of readings a skin can show; only those its elements use are read.
enum ExtraNeed : uint32_t {
    kNeedSensors = 1u << 0,
    kNeedClocks = 1u << 1,
    kNeedLoad = 1u << 2,
    kNeedProcesses = 1u << 3,
    kNeedGpus = 1u << 4,
    kNeedWifi = 1u << 5,
    kNeedIpv6 = 1u << 6,
    kNeedDisks = 1u << 7,
};
inline constexpr uint32_t kAllExtraNeeds = (1u << 8) - 1;

struct SensorChoice {
    std::string name;  // empty for choice 0
    double value = ExtraNoValue;  // degrees Celsius or turns per minute; not a number when absent
    int32_t historyIndex = 0;
    ExtraHistory history{};
};

struct TopProcess {
    std::string name;
    double cpuPercent = 0.0;     // share of all processors together
    double residentBytes = 0.0;
    double memoryPercent = 0.0;  // share of physical memory
};

// What the previous process reading held of one process, to take its time's step.
struct ProcessMark {
    int32_t pid = 0;
    uint64_t startTime = 0;
    uint64_t cpuTime100ns = 0;
};

// A process of the reading being ranked, by its place in the reading.
struct ProcessRank {
    uint32_t index = 0;
    double cpuPercent = 0.0;
};

struct GpuSlot {
    bool present = false;
    GpuReading reading;
    int32_t historyIndex = 0;
    ExtraHistory busyHistory{};
};

struct DiskRateSlot {
    std::string device;  // empty: the slot is free
    bool present = false;
    bool hasLast = false;
    uint64_t lastRead = 0;
    uint64_t lastWrite = 0;
    double readRate = ExtraNoValue;  // bytes per second
    double writeRate = ExtraNoValue;
    int32_t historyIndex = 0;
    ExtraHistory readHistory{};
    ExtraHistory writeHistory{};
};

// The readings beyond the traditional ones, sampled once a second when the
// active skin shows them. Histories move on once a second, as the traditional
// ones do, and start with the not-a-number mark.
struct ExtraMetrics {
    uint32_t needs = 0;  // ExtraNeed bits of the active skin

    std::array<SensorChoice, SensorChoiceCount> sensors;
    double firstFan = ExtraNoValue;  // the first fan the system lists, for a FanSpeed without Sensor=

    std::vector<double> clocks;  // MHz per processor
    double clockAverage = ExtraNoValue;

    bool hasLoad = false;
    LoadReading load;

    int32_t topByCpuCount = 0;     // 0 until two readings have been taken
    int32_t topByMemoryCount = 0;
    std::array<TopProcess, TopProcessCount> topByCpu;
    std::array<TopProcess, TopProcessCount> topByMemory;
    std::vector<ProcessMark> processMarks;  // sorted by pid
    uint64_t processMarkTime = 0;           // 100 ns units; 0 before the first reading

    std::array<GpuSlot, GpuSlotCount> gpus;

    bool hasWifi = false;
    WifiReading wifi;
    int32_t wifiHistoryIndex = 0;
    ExtraHistory wifiSignalHistory{};  // percent

    std::vector<Ipv6AddressRow> ipv6;

    std::array<DiskRateSlot, DiskRateSlotCount> disks;
    uint64_t diskMarkTime = 0;

    // Lists the queries fill, kept so that sampling reuses their memory.
    std::vector<SensorReading> sensorScratch;
    std::vector<ProcessReading> processScratch;
    std::vector<ProcessRank> rankScratch;
    std::vector<GpuReading> gpuScratch;
    std::vector<WifiReading> wifiScratch;
    std::vector<DiskCounterReading> diskScratch;
};

// Every value absent, every history not a number, no need.
void InitExtraMetrics(ExtraMetrics& extras);

// The group a function's values come from; 0 for the traditional functions.
uint32_t ExtraNeedOf(FunctionCode function);

// A signal in dBm as the 0 to 100 quality scale desktops show: -100 dBm and
// below is 0, -50 dBm and above is 100.
double WifiSignalPercent(double dbm);

// The slot of the n-th (1-based) disk in the order the system lists them, or null.
const DiskRateSlot* FindDiskRateSlot(const ExtraMetrics& extras, int number);

}  // namespace ostrel
