/*
 * Samples physical memory, page file and address space into the store. SampleMemory moves the
 * shared history index, fetches the figures through ReadMemoryStatus and passes each pair to
 * StorePair, which also works out the used percent. A failed fetch returns before StorePair, so
 * the stored figures stay as they were.
 */
#include "metrics/memory_usage.h"

#include "metrics/sampling_cadence.h"

namespace ostrel {

namespace {

MemoryStatus Widen(const BasicMemoryStatus& basic) {
    MemoryStatus status;
    status.availPhys = basic.availPhys;
    status.totalPhys = basic.totalPhys;
    status.availPageFile = basic.availPageFile;
    status.totalPageFile = basic.totalPageFile;
    status.availVirtual = basic.availVirtual;
    status.totalVirtual = basic.totalVirtual;
    return status;
}

void StorePair(uint64_t avail, uint64_t total, double& storeAvail, double& storeTotal,
               double& usedPercent) {
    const double used = static_cast<double>(total - avail);
    storeAvail = static_cast<double>(avail);
    storeTotal = static_cast<double>(total);
    // With 8000 in total and 2000 available, 6000 / 80 gives 75. If both are 0 the result is
    // not-a-number, which HasValue treats as no value.
    usedPercent = used / (storeTotal / 100.0);
}

}  // namespace

int ReadMemoryStatus(SystemInfo& system, MemoryStatus& out, bool addressSpace) {
    const int result = system.QueryMemoryFigures(out, addressSpace);
    if (result == -1) {
        out = Widen(system.QueryBasicMemoryStatus());
        return 1;
    }
    if (result != 1) return 0;
    // StorePair subtracts unsigned numbers: an available figure above the total would wrap to an
    // enormous used value. Capped, it gives 0 percent.
    if (out.availPageFile > out.totalPageFile) out.availPageFile = out.totalPageFile;
    return 1;
}

void SampleMemory(MetricStore& store, SystemInfo& system, int32_t tick, bool addressSpace) {
    // The ticks in between overwrite the same entry, so it ends up with the latest sample of its
    // period.
    if (IsEveryFourthTick(tick)) {
        store.memoryHistoryIndex = NextHistoryIndex(store.memoryHistoryIndex);
    }
    MemoryStatus status;
    if (ReadMemoryStatus(system, status, addressSpace) != 1) return;
    const int32_t i = store.memoryHistoryIndex;
    StorePair(status.availPhys, status.totalPhys, store.physicalAvail, store.physicalTotal,
              store.physicalUsedHistory[i]);
    StorePair(status.availPageFile, status.totalPageFile, store.pagefileAvail,
              store.pagefileTotal, store.pagefileUsedHistory[i]);
    if (!addressSpace) return;
    StorePair(status.availVirtual, status.totalVirtual, store.virtualAvail, store.virtualTotal,
              store.virtualUsedHistory[i]);
}

}  // namespace ostrel
