/*
 * Carries the user's interface and drive choices between the settings record and the metric store,
 * entry k to slot k in both directions. Only the selection, MAC text and last-seen time of an
 * interface are copied; its slot's other contents stay untouched.
 */
#include "shell/metric_selections.h"

#include "base/utf8_text.h"

namespace ostrel {

// The loops below index both records with the same k, so a count changed on one side only must
// stop the build.
static_assert(kInterfaceSettingCount == InterfaceSlotCount);
static_assert(kDriveSettingCount == DriveSlotCount);

void CopySelectionsIntoStore(const AppSettings& settings, MetricStore& store) {
    for (int k = 0; k < InterfaceSlotCount; ++k) {
        const InterfaceSetting& stored = settings.interfaces[k];
        InterfaceSlot& slot = store.interfaces[k];
        slot.selected = stored.selected;
        slot.macText.assign(Utf8Prefix(stored.macText, MacTextMaxBytes));
        slot.lastSeen = stored.lastSeen;
    }
    for (int k = 0; k < DriveSlotCount; ++k) store.drives[k].selected = settings.drives[k];
}

void CopySelectionsIntoSettings(const MetricStore& store, AppSettings& settings) {
    for (int k = 0; k < InterfaceSlotCount; ++k) {
        const InterfaceSlot& slot = store.interfaces[k];
        InterfaceSetting& stored = settings.interfaces[k];
        stored.selected = slot.selected;
        stored.macText.assign(Utf8Prefix(slot.macText, kMacTextMaxBytes));
        stored.lastSeen = slot.lastSeen;
    }
    for (int k = 0; k < DriveSlotCount; ++k) settings.drives[k] = store.drives[k].selected;
}

}  // namespace ostrel
