/*
 * Keeps the store's power status and battery history current; the index moves before the reading,
 * so a reading on that tick goes into the new entry.
 */
#include "metrics/battery_status.h"

#include "metrics/sampling_cadence.h"

namespace ostrel {

void SampleBattery(MetricStore& store, SystemInfo& system, int32_t tick) {
    if (IsEvery240thTick(tick)) {
        store.batteryHistoryIndex = NextHistoryIndex(store.batteryHistoryIndex);
    }
    if (!IsEveryFourthTick(tick)) return;
    int32_t& entry = store.batteryHistory[store.batteryHistoryIndex];
    PowerStatus status;
    if (system.QueryPowerStatus(status) == 1) {
        store.powerStatus = status;
        entry = status.BatteryLifePercent > 100 ? -1 : status.BatteryLifePercent;
    } else {
        // Only the line status is changed here; the other fields keep the last good reading.
        store.powerStatus.ACLineStatus = AcLineUnknown;
        entry = -1;
    }
}

}  // namespace ostrel
