/*
 * Puts the metric store into its "nothing sampled yet" state and looks up slots by display number.
 * InitMetricStore resets the whole store through the smaller clear functions, some of which also
 * serve alone when a single slot, counter or group starts afresh. The resets use marks that
 * HasValue rejects, so a reader can tell a missing sample from a real 0.
 */
#include "metrics/metric_store.h"

namespace ostrel {

void ClearInterfaceSlot(InterfaceSlot& slot) {
    slot.selected = 0;
    slot.present = 0;
    slot.displayed = 0;
    slot.number = 0;
    slot.selectedOrdinal = 0;
    slot.ifIndex = 0;
    slot.macText.clear();
    slot.keyedByName = 0;
    slot.description.clear();
    slot.ipAddress = 0;
    slot.subnetMask = 0;
    slot.speed = 0;
    slot.operStatus = 0;
    slot.outOctets = 0;
    slot.inOctets = 0;
    slot.upMax = 0.0;
    slot.downMax = 0.0;
    slot.historyIndex = 0;
    slot.upHistory.fill(NoValueMark);
    slot.downHistory.fill(NoValueMark);
    slot.ringPos = 0;
    // With 0 here, the first rate of an adapter whose counter stands at 5000000 would be 5000000
    // and would set the maximum. The mark makes OctetRate return 0 until the ring has come round.
    slot.outOctetRing.fill(NoOctetReading);
    slot.inOctetRing.fill(NoOctetReading);
    // ChooseFreeSlot takes the smallest time, so a cleared slot goes before one that held an
    // adapter.
    slot.lastSeen = 0;
}

void ClearProcessorCounter(ProcessorCounter& counter) {
    counter.counter = 0;
    counter.historyIndex = 0;
    counter.history.fill(NoValueMark);
    counter.ringPos = 0;
    // The ring starts at 0.0, unlike the history, because all four entries go into each mean. A
    // not-a-number would spoil the mean until the fourth reading; with zeros, a first reading of
    // 40 gives 10.
    counter.ring.fill(0.0);
}

namespace {

void ClearDriveSlot(DriveSlot& slot) {
    slot.selected = 0;
    slot.present = 0;
    slot.number = 0;
    slot.letter.clear();
    slot.volumeLabel.clear();
    slot.freeBytes = 0.0;
    slot.totalBytes = 0.0;
    // Negative means no value; 0 would read as an empty drive.
    slot.usedPercent = -1.0;
}

}  // namespace

void ClearMemory(MetricStore& store) {
    store.memoryHistoryIndex = 0;
    store.physicalAvail = store.physicalTotal = 0.0;
    store.pagefileAvail = store.pagefileTotal = 0.0;
    store.virtualAvail = store.virtualTotal = 0.0;
    store.physicalUsedHistory.fill(NoValueMark);
    store.pagefileUsedHistory.fill(NoValueMark);
    store.virtualUsedHistory.fill(NoValueMark);
}

namespace {

// The counter set-up fills these properly; until it runs they read as
// "no counter", so nothing is drawn from them.
void ClearCounters(MetricStore& store) {
    store.cpuTimeRing = CpuTimeRing{};
    for (ProcessorCounter& counter : store.processorCounters) ClearProcessorCounter(counter);
    store.pdhLibrary = 0;
    store.pdhQuery = 0;
    store.diskQuery = 0;
    store.diskBytesCounter = store.diskReadCounter = store.diskWriteCounter = 0;
    store.diskBytesPerSec = store.diskReadBytesPerSec = store.diskWriteBytesPerSec = -1.0;
}

}  // namespace

// Handles are only set to 0, not closed, so open counter queries must go through
// ClosePerformanceCounters first.
void InitMetricStore(MetricStore& store) {
    InitExtraMetrics(store.extras);
    store.userName.clear();
    store.computerName.clear();
    store.localTime = LocalTime{0, 0, 0, 0, 0, 0, 0, 0};
    store.cpuHistoryIndex = 0;
    // Integers have no not-a-number, so -1 marks an unwritten entry. The zeros from the
    // declaration would pass HasValue as readings.
    store.cpuHistory.fill(-1);
    ClearMemory(store);
    for (InterfaceSlot& slot : store.interfaces) ClearInterfaceSlot(slot);
    for (DriveSlot& slot : store.drives) ClearDriveSlot(slot);
    store.batteryHistoryIndex = 0;
    store.batteryHistory.fill(-1);
    store.powerStatus = PowerStatus{};
    ClearCounters(store);
}

// The histories stay, so a burst still held there can become the maximum again when UpdateRates
// next recomputes it from them.
void ClearMaxSpeeds(MetricStore& store) {
    for (InterfaceSlot& slot : store.interfaces) {
        slot.upMax = 0.0;
        slot.downMax = 0.0;
    }
}

// Hidden slots carry number 0, and the displayed test keeps them from matching it.
// SampleInterfaces sorts slots by swapping them, so the pointer may show another adapter after the
// next sample.
const InterfaceSlot* FindInterfaceByNumber(const MetricStore& store, int32_t number) {
    for (const InterfaceSlot& slot : store.interfaces) {
        if (slot.displayed == 1 && slot.number == number) return &slot;
    }
    return nullptr;
}

const DriveSlot* FindDriveByNumber(const MetricStore& store, int32_t number) {
    for (const DriveSlot& slot : store.drives) {
        if (slot.selected == 1 && slot.present == 1 && slot.number == number) return &slot;
    }
    return nullptr;
}

}  // namespace ostrel
