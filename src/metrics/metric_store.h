#pragma once
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "metrics/extra_metrics.h"
#include "metrics/history_ring.h"
#include "platform/local_time.h"
#include "platform/system_info.h"

namespace ostrel {

// Every sampled series is a ring of HistoryLength entries. On the series'
// cadence its index moves on first, then every call of the sampler writes the
// newest value at the index; entry [index] is therefore always the newest and
// entry [(index - k + HistoryLength) % HistoryLength] is k periods older.
constexpr int32_t HistoryLength = 600;
constexpr int InterfaceSlotCount = 20;
constexpr int DriveSlotCount = 26;
// Entry 0: all processors; entry k: processor k - 1, for up to 256 processors,
// so a skin can name any thread of a large machine.
constexpr int ProcessorCounterCount = 257;
constexpr int OctetRingLength = 4;
// An octet ring entry without a reading. Not 0: a device made again counts
// from 0, and that first reading is the base of its first rate.
constexpr uint64_t NoOctetReading = ~uint64_t{0};

constexpr size_t MacTextMaxBytes = 19;
constexpr size_t DescriptionMaxBytes = 255;

// Double histories start with every byte 0xFF: a not-a-number value, so that
// an entry never written compares false with everything.
inline constexpr double NoValueMark = std::bit_cast<double>(~uint64_t{0});

using IntHistory = std::array<int32_t, HistoryLength>;
using DoubleHistory = HistoryRing<HistoryLength, ~uint64_t{0}>;

// Readers treat negative and not-a-number entries as no value.
inline bool HasValue(int32_t value) { return value >= 0; }
inline bool HasValue(double value) { return !std::isnan(value) && value >= 0.0; }

inline int32_t NextHistoryIndex(int32_t index) { return (index + 1) % HistoryLength; }
// The index of the entry k periods older than the one at index.
inline int32_t OlderHistoryIndex(int32_t index, int32_t k) {
    return ((index - k) % HistoryLength + HistoryLength) % HistoryLength;
}

// The last four (idle time, current time) readings of the CPU sampler.
struct CpuTimeRing {
    std::array<uint64_t, 4> idle{};
    std::array<uint64_t, 4> time{};
    int32_t position = 0;
};

struct ProcessorCounter {
    CounterHandle counter = 0;
    int32_t historyIndex = 0;
    DoubleHistory history{};  // mean of the last four readings, percent
    int32_t ringPos = 0;
    std::array<double, 4> ring{};
};

struct InterfaceSlot {
    int32_t selected = 0;
    int32_t present = 0;
    int32_t displayed = 0;
    int32_t number = 0;           // display number among displayed slots, 0 when not shown
    int32_t selectedOrdinal = 0;  // position among selected present slots
    uint32_t ifIndex = 0;
    // The slot's identity: "aa:bb:cc:dd:ee:ff", or the interface's name for
    // one without a hardware address (tunnels, VPNs, PPP).
    std::string macText;
    int32_t keyedByName = 0;  // 1: macText is the name, there is no address to show
    std::string description;
    uint32_t ipAddress = 0;
    uint32_t subnetMask = 0;
    uint64_t speed = 0;  // bit/s; LinkSpeedUnknown: no value
    uint32_t operStatus = 0;
    uint64_t outOctets = 0;
    uint64_t inOctets = 0;
    double upMax = 0.0;
    double downMax = 0.0;
    int32_t historyIndex = 0;
    DoubleHistory upHistory{};
    DoubleHistory downHistory{};
    int32_t ringPos = 0;
    std::array<uint64_t, OctetRingLength> outOctetRing{NoOctetReading, NoOctetReading,
                                                       NoOctetReading, NoOctetReading};
    std::array<uint64_t, OctetRingLength> inOctetRing{NoOctetReading, NoOctetReading,
                                                      NoOctetReading, NoOctetReading};
    int64_t lastSeen = 0;
};

struct DriveSlot {
    int32_t selected = 0;
    int32_t present = 0;
    int32_t number = 0;
    std::string letter;  // one upper-case letter
    std::string volumeLabel;
    double freeBytes = 0.0;
    double totalBytes = 0.0;
    double usedPercent = -1.0;
};

struct MetricStore {
    std::string userName;
    std::string computerName;
    LocalTime localTime{};

    int32_t cpuHistoryIndex = 0;
    IntHistory cpuHistory{};
    CpuTimeRing cpuTimeRing;
    std::array<ProcessorCounter, ProcessorCounterCount> processorCounters{};

    int32_t memoryHistoryIndex = 0;
    double physicalAvail = 0.0;
    double physicalTotal = 0.0;
    DoubleHistory physicalUsedHistory{};
    double pagefileAvail = 0.0;
    double pagefileTotal = 0.0;
    DoubleHistory pagefileUsedHistory{};
    double virtualAvail = 0.0;
    double virtualTotal = 0.0;
    DoubleHistory virtualUsedHistory{};

    std::array<InterfaceSlot, InterfaceSlotCount> interfaces{};
    std::array<DriveSlot, DriveSlotCount> drives{};  // slot i: letter 'A' + i

    PowerStatus powerStatus{};
    int32_t batteryHistoryIndex = 0;
    IntHistory batteryHistory{};

    int32_t pdhLibrary = 0;  // 1 while the counter service is loaded
    CounterQueryHandle pdhQuery = 0;  // the processor counters
    // The disk counters have a query of their own, so that a tick that shows
    // no disk activity collects the processors alone.
    CounterQueryHandle diskQuery = 0;
    CounterHandle diskBytesCounter = 0;
    CounterHandle diskReadCounter = 0;
    CounterHandle diskWriteCounter = 0;
    double diskBytesPerSec = -1.0;  // -1.0: the counter does not exist
    double diskReadBytesPerSec = -1.0;
    double diskWriteBytesPerSec = -1.0;

    ExtraMetrics extras;
};

// The store is some tens of kilobytes before its histories fill: callers keep
// it on the heap.
void InitMetricStore(MetricStore& store);
// Gives a slot back the state of a never-used one.
void ClearInterfaceSlot(InterfaceSlot& slot);
void ClearProcessorCounter(ProcessorCounter& counter);
// The six memory figures and the three histories as before the first sample.
void ClearMemory(MetricStore& store);
void ClearMaxSpeeds(MetricStore& store);
const InterfaceSlot* FindInterfaceByNumber(const MetricStore& store, int32_t number);
const DriveSlot* FindDriveByNumber(const MetricStore& store, int32_t number);

}  // namespace ostrel
