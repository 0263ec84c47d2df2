/*
 * Maps a function an element shows to the samplers that feed it, and resets the stored series of
 * samplers that start running again. Both sides speak in the same bits, so a set gathered from
 * several functions can be compared with the previous one and the new bits passed to the restart.
 */
#include "metrics/sampler_set.h"

#include <string>
#include <utility>

namespace ostrel {
namespace {

// Relies on the order of the enumerators: a function code inserted between first and last joins
// the range.
bool InRange(FunctionCode f, FunctionCode first, FunctionCode last) {
    const int code = static_cast<int>(f);
    return code >= static_cast<int>(first) && code <= static_cast<int>(last);
}

// The selection, the key and the time last seen are carried around the clear, so the slot stays
// with the same interface while its measurements start over.
void RestartInterfaces(MetricStore& store) {
    for (InterfaceSlot& slot : store.interfaces) {
        const int32_t selected = slot.selected;
        std::string key = std::move(slot.macText);
        const int32_t keyedByName = slot.keyedByName;
        const int64_t lastSeen = slot.lastSeen;
        ClearInterfaceSlot(slot);
        slot.selected = selected;
        slot.macText = std::move(key);
        slot.keyedByName = keyedByName;
        slot.lastSeen = lastSeen;
    }
}

void RestartDrives(MetricStore& store) {
    for (DriveSlot& slot : store.drives) {
        slot.present = 0;
        slot.number = 0;
        slot.volumeLabel.clear();
        slot.freeBytes = slot.totalBytes = 0.0;
        // Minus one marks a percentage not yet known, as zero would read as an empty drive.
        slot.usedPercent = -1.0;
    }
}

void RestartProcessors(MetricStore& store) {
    for (ProcessorCounter& entry : store.processorCounters) {
        // The handle belongs to the open query, not to the series; losing it would leave the entry
        // without its counter.
        const CounterHandle counter = entry.counter;
        ClearProcessorCounter(entry);
        entry.counter = counter;
    }
}

}  // namespace

SamplerSet SamplersOfFunction(FunctionCode f, int selector) {
    if (f == FunctionCode::CpuUsage || f == FunctionCode::CpuDisable) {
        // Minus one is the whole system, kept in a history of its own; any other selector needs
        // the processor counters.
        return selector == -1 ? kSamplerCpu : kSamplerProcessors;
    }
    if (InRange(f, FunctionCode::VirtualUsed, FunctionCode::VirtualFreePercent)) {
        // Address space figures need both bits, because that read happens only as part of memory
        // sampling.
        return kSamplerMemory | kSamplerAddressSpace;
    }
    if (InRange(f, FunctionCode::MemoryUsed, FunctionCode::PagefileFreePercent)) {
        return kSamplerMemory;
    }
    if (InRange(f, FunctionCode::InterfaceNo, FunctionCode::NetworkDisable)) {
        return kSamplerInterfaces;
    }
    if (InRange(f, FunctionCode::Drive, FunctionCode::DiskDisable)) return kSamplerDrives;
    if (InRange(f, FunctionCode::DiskAccess, FunctionCode::DiskWriteAccess)) {
        return kSamplerDiskRates;
    }
    if (f == FunctionCode::BatteryLife || f == FunctionCode::BatteryLifeTime) {
        return kSamplerBattery;
    }
    return kNoSamplers;
}

void RestartSeries(MetricStore& store, SamplerSet fresh) {
    if (fresh & kSamplerCpu) {
        store.cpuHistoryIndex = 0;
        store.cpuHistory.fill(-1);
        store.cpuTimeRing = CpuTimeRing{};
    }
    if (fresh & kSamplerMemory) {
        // With memory itself fresh the address space bit needs no look; it counts alone only when
        // memory was already being sampled.
        ClearMemory(store);
    } else if (fresh & kSamplerAddressSpace) {
        // The other memory series go on; the shared index with them.
        store.virtualAvail = store.virtualTotal = 0.0;
        store.virtualUsedHistory.fill(NoValueMark);
    }
    if (fresh & kSamplerInterfaces) RestartInterfaces(store);
    if (fresh & kSamplerDrives) RestartDrives(store);
    if (fresh & kSamplerBattery) {
        store.batteryHistoryIndex = 0;
        store.batteryHistory.fill(-1);
        store.powerStatus = PowerStatus{};
    }
    if (fresh & kSamplerProcessors) RestartProcessors(store);
    // Until the first collection after the restart no rate is known.
    if (fresh & kSamplerDiskRates) {
        store.diskBytesPerSec = store.diskReadBytesPerSec = store.diskWriteBytesPerSec = -1.0;
    }
}

}  // namespace ostrel
