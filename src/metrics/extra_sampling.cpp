/*
 * Once every four ticks, refreshes the groups of extra readings whose bits are set in
 * extras.needs. SampleExtras passes most groups to a helper, which turns the service's answer into
 * slots, averages or rates kept in ExtraMetrics. A failed query makes its group absent instead of
 * leaving the last values on show, and the histories written here still move on, so a gap in the
 * readings is a gap in the ring. Process and disk rates need a mark from the reading before, so a
 * failure also costs the next reading its rates.
 */
#include "metrics/extra_sampling.h"

#include <limits>

#include "metrics/process_sampling.h"
#include "metrics/sensor_sampling.h"

namespace ostrel {
namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
constexpr double k100nsPerSecond = 1e7;

// Steps round the ring: with 600 entries, 599 is followed by 0.
int Advance(int32_t index) { return (index + 1) % ExtraHistoryLength; }

void SampleClocks(ExtraMetrics& e, ExtraSystemInfo& extra) {
    // An empty list counts as a failure, which also keeps the division below from having a zero
    // count.
    if (extra.QueryProcessorClocks(e.clocks) != 1 || e.clocks.empty()) {
        e.clocks.clear();
        e.clockAverage = kNoValue;
        return;
    }
    double sum = 0.0;
    for (double mhz : e.clocks) sum += mhz;
    e.clockAverage = sum / static_cast<double>(e.clocks.size());
}

void SampleProcesses(MetricStore& store, ExtraSystemInfo& extra, SystemInfo& system) {
    ExtraMetrics& e = store.extras;
    SystemTimes times;
    // Both the list and the times are needed to measure a step. Dropping the marks makes the next
    // good reading a first one, so that no share spans the gap.
    if (extra.QueryProcesses(e.processScratch) != 1 || system.QuerySystemTimes(times) != 1) {
        e.topByCpuCount = 0;
        e.topByMemoryCount = 0;
        e.processMarks.clear();
        e.processMarkTime = 0;
        return;
    }
    TakeProcessReadings(e, e.processScratch, times.currentTime, times.processorCount,
                        store.physicalTotal);
}

void SampleGpus(ExtraMetrics& e, ExtraSystemInfo& extra) {
    if (extra.QueryGpus(e.gpuScratch) != 1) e.gpuScratch.clear();
    // Runs over the slots, not the readings: with two GPUs listed, slots 2 and 3 become absent,
    // and a fifth GPU would be ignored.
    for (size_t i = 0; i < e.gpus.size(); ++i) {
        GpuSlot& gpu = e.gpus[i];
        gpu.present = i < e.gpuScratch.size();
        gpu.reading = gpu.present ? e.gpuScratch[i] : GpuReading{kNoValue, kNoValue, kNoValue,
                                                                  kNoValue};
        gpu.historyIndex = Advance(gpu.historyIndex);
        gpu.busyHistory[static_cast<size_t>(gpu.historyIndex)] = gpu.reading.busyPercent;
    }
}

// The first interface that reports a network, else the first that exists.
void SampleWifi(ExtraMetrics& e, ExtraSystemInfo& extra) {
    e.hasWifi = extra.QueryWifi(e.wifiScratch) == 1 && !e.wifiScratch.empty();
    if (e.hasWifi) {
        const WifiReading* chosen = &e.wifiScratch.front();
        for (const WifiReading& w : e.wifiScratch) {
            if (!w.ssid.empty()) {
                chosen = &w;
                break;
            }
        }
        e.wifi = *chosen;
    } else {
        e.wifi = WifiReading{0, {}, kNoValue, kNoValue};
    }
    // Moves on without an interface too, storing not-a-number, so that the ring keeps its even
    // steps in time.
    e.wifiHistoryIndex = Advance(e.wifiHistoryIndex);
    e.wifiSignalHistory[static_cast<size_t>(e.wifiHistoryIndex)] =
        WifiSignalPercent(e.wifi.signalDbm);
}

// A device keeps its slot while it is away, so it comes back to the same history. A free slot is
// taken only after the whole search, since the device may sit further on. Null when other devices
// hold all the slots.
DiskRateSlot* DiskSlotFor(ExtraMetrics& e, const std::string& device) {
    DiskRateSlot* free = nullptr;
    for (DiskRateSlot& disk : e.disks) {
        if (disk.device == device) return &disk;
        if (free == nullptr && disk.device.empty()) free = &disk;
    }
    if (free != nullptr) free->device = device;
    return free;
}

// Rates over the time since the last reading; a counter that went back (a
// device that was removed and came again) starts a new baseline.
void SampleDisks(ExtraMetrics& e, ExtraSystemInfo& extra, SystemInfo& system) {
    SystemTimes times;
    const bool read = extra.QueryDiskCounters(e.diskScratch) == 1 &&
                      system.QuerySystemTimes(times) == 1;
    if (!read) e.diskScratch.clear();
    // Times are in 100 ns units: a step of 5,000,000 is 0.5 s, so 1,000,000 bytes read in it give
    // 2,000,000 bytes per second. Zero means there is no usable earlier time, and gives no rate.
    const double seconds = e.diskMarkTime != 0 && times.currentTime > e.diskMarkTime
                               ? static_cast<double>(times.currentTime - e.diskMarkTime) /
                                     k100nsPerSecond
                               : 0.0;
    for (DiskRateSlot& disk : e.disks) disk.present = false;
    for (const DiskCounterReading& r : e.diskScratch) {
        DiskRateSlot* disk = DiskSlotFor(e, r.device);
        if (disk == nullptr) continue;
        disk->present = true;
        const bool onward = disk->hasLast && seconds > 0.0 && r.readBytes >= disk->lastRead &&
                            r.writeBytes >= disk->lastWrite;
        disk->readRate = onward ? static_cast<double>(r.readBytes - disk->lastRead) / seconds
                                : kNoValue;
        disk->writeRate = onward ? static_cast<double>(r.writeBytes - disk->lastWrite) / seconds
                                 : kNoValue;
        disk->lastRead = r.readBytes;
        disk->lastWrite = r.writeBytes;
        disk->hasLast = true;
    }
    for (DiskRateSlot& disk : e.disks) {
        if (disk.device.empty()) continue;
        if (!disk.present) {
            // Forgetting the baseline keeps the bytes counted while the disk was away out of its
            // first rate.
            disk.hasLast = false;
            disk.readRate = kNoValue;
            disk.writeRate = kNoValue;
        }
        disk.historyIndex = Advance(disk.historyIndex);
        disk.readHistory[static_cast<size_t>(disk.historyIndex)] = disk.readRate;
        disk.writeHistory[static_cast<size_t>(disk.historyIndex)] = disk.writeRate;
    }
    // Zero tells the next reading that it has no earlier time to measure from.
    e.diskMarkTime = read ? times.currentTime : 0;
}

}  // namespace

void SampleExtras(MetricStore& store, ExtraSystemInfo* extra, SystemInfo& system, int32_t tick) {
    ExtraMetrics& e = store.extras;
    if (extra == nullptr || e.needs == 0 || tick % 4 != 0) return;
    if (e.needs & kNeedSensors) {
        if (extra->QuerySensors(e.sensorScratch) != 1) e.sensorScratch.clear();
        TakeSensorReadings(e, e.sensorScratch, true);
    }
    if (e.needs & kNeedClocks) SampleClocks(e, *extra);
    if (e.needs & kNeedLoad) e.hasLoad = extra->QueryLoad(e.load) == 1;
    if (e.needs & kNeedProcesses) SampleProcesses(store, *extra, system);
    if (e.needs & kNeedGpus) SampleGpus(e, *extra);
    if (e.needs & kNeedWifi) SampleWifi(e, *extra);
    if (e.needs & kNeedIpv6) {
        if (extra->QueryIpv6Addresses(e.ipv6) != 1) e.ipv6.clear();
    }
    if (e.needs & kNeedDisks) SampleDisks(e, *extra, system);
}

}  // namespace ostrel
