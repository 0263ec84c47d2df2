/*
 * Resets the extra readings, maps a function to the group that supplies it, and holds two small
 * lookups for Wi-Fi quality and numbered disks. Absent numbers are marked with not-a-number, so
 * that a real 0 stays distinct from no reading.
 */
#include "metrics/extra_metrics.h"

#include <algorithm>
#include <limits>

namespace ostrel {
namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// Both ends are included, and the test goes by the enumerators' order, so a function moved or
// added inside a range changes its group.
bool Within(FunctionCode f, FunctionCode first, FunctionCode last) {
    return static_cast<int>(f) >= static_cast<int>(first) &&
           static_cast<int>(f) <= static_cast<int>(last);
}

}  // namespace

void InitExtraMetrics(ExtraMetrics& extras) {
    extras.needs = 0;
    for (SensorChoice& choice : extras.sensors) {
        choice.name.clear();
        choice.value = kNoValue;
        choice.historyIndex = 0;
        choice.history.fill(kNoValue);
    }
    extras.firstFan = kNoValue;
    extras.clocks.clear();
    extras.clockAverage = kNoValue;
    extras.hasLoad = false;
    extras.load = {};
    // The zero counts alone hide old entries; the two arrays are not cleared.
    extras.topByCpuCount = 0;
    extras.topByMemoryCount = 0;
    extras.processMarks.clear();
    extras.processMarkTime = 0;
    for (GpuSlot& gpu : extras.gpus) {
        gpu.present = false;
        gpu.reading = {};
        gpu.historyIndex = 0;
        gpu.busyHistory.fill(kNoValue);
    }
    extras.hasWifi = false;
    extras.wifi = {};
    extras.wifiHistoryIndex = 0;
    extras.wifiSignalHistory.fill(kNoValue);
    extras.ipv6.clear();
    for (DiskRateSlot& disk : extras.disks) {
        // The empty device name frees the slot for another disk.
        disk = DiskRateSlot{};
        disk.readHistory.fill(kNoValue);
        disk.writeHistory.fill(kNoValue);
    }
    extras.diskMarkTime = 0;
}

uint32_t ExtraNeedOf(FunctionCode f) {
    if (f == FunctionCode::Temperature || f == FunctionCode::FanSpeed) return kNeedSensors;
    if (f == FunctionCode::CpuClock) return kNeedClocks;
    if (Within(f, FunctionCode::LoadAverage1, FunctionCode::ThreadCount)) return kNeedLoad;
    if (Within(f, FunctionCode::TopCpuProcess, FunctionCode::TopMemoryProcessPercent)) {
        return kNeedProcesses;
    }
    if (Within(f, FunctionCode::GpuUsage, FunctionCode::GpuMemoryUsedPercent)) return kNeedGpus;
    if (Within(f, FunctionCode::WifiName, FunctionCode::WifiBitRate)) return kNeedWifi;
    if (f == FunctionCode::Ipv6Addr) return kNeedIpv6;
    if (f == FunctionCode::DiskReadRate || f == FunctionCode::DiskWriteRate) return kNeedDisks;
    return 0;
}

double WifiSignalPercent(double dbm) {
    if (!(dbm == dbm)) return kNoValue;
    // Two percent for each dBm above -100: -70 gives 2 * 30 = 60, and -40 gives 120, cut to 100.
    return std::clamp(2.0 * (dbm + 100.0), 0.0, 100.0);
}

// Absent slots are passed over: with slots 0 and 2 present and 1 absent, number 2 gives slot 2. A
// number below 1 matches nothing and gives null.
const DiskRateSlot* FindDiskRateSlot(const ExtraMetrics& extras, int number) {
    int seen = 0;
    for (const DiskRateSlot& disk : extras.disks) {
        if (!disk.present) continue;
        if (++seen == number) return &disk;
    }
    return nullptr;
}

}  // namespace ostrel
