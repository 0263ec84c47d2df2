/*
 * Finds the fixed drives among the letters A to Z, numbers the selected ones and reads their label
 * and space. SampleDrives clears the presence of every slot, sets it again from the system's list
 * of roots, and only then numbers the slots, since a number depends on which drives are present.
 * Sizes are read less often than presence and stay in the slot between readings.
 */
#include "metrics/drive_space.h"

#include <algorithm>

#include "metrics/sampling_cadence.h"

namespace ostrel {

namespace {

char UpperLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

void ReadDriveDetails(DriveSlot& slot, SystemInfo& system, std::string_view root) {
    // A failed label query clears the text, while a failed space query leaves the old sizes, from
    // which the percent is worked out again.
    if (system.QueryVolumeLabel(root, slot.volumeLabel) != 1) slot.volumeLabel.clear();
    ReadDiskSpace(system, root, slot.freeBytes, slot.totalBytes);
    // A total of 0 gives a not-a-number percent, which labels draw as no value.
    slot.usedPercent = (slot.totalBytes - slot.freeBytes) / (slot.totalBytes / 100.0);
}

// Numbers run without gaps in letter order: with C and E selected and present and D not selected,
// C gets 1, D 0 and E 2.
void NumberDrives(MetricStore& store) {
    int32_t count = 0;
    for (DriveSlot& slot : store.drives) {
        slot.number = (slot.selected == 1 && slot.present == 1) ? ++count : 0;
    }
}

}  // namespace

void ReadDiskSpace(SystemInfo& system, std::string_view root, double& freeBytes,
                   double& totalBytes) {
    uint64_t freeToCaller = 0;
    uint64_t total = 0;
    const int result = system.QueryDiskFreeSpace(root, freeToCaller, total);
    // A result of -1 alone leads to the older query; any other failure ends here with both outputs
    // untouched.
    if (result != -1) {
        if (result == 1) {
            freeBytes = static_cast<double>(freeToCaller);
            totalBytes = static_cast<double>(total);
        }
        return;
    }
    // The older query counts in clusters, with 32-bit products.
    DiskGeometry geometry;
    if (system.QueryBasicDiskFreeSpace(root, geometry) != 1) return;
    const uint32_t clusterBytes = geometry.sectorsPerCluster * geometry.bytesPerSector;
    freeBytes = static_cast<double>(static_cast<uint32_t>(clusterBytes * geometry.freeClusters));
    totalBytes = static_cast<double>(static_cast<uint32_t>(clusterBytes * geometry.totalClusters));
}

int SampleDrives(MetricStore& store, SystemInfo& system, int32_t tick) {
    for (DriveSlot& slot : store.drives) slot.present = 0;
    DriveRootList list;
    if (system.QueryDriveRoots(list) != 1) return 0;
    const int32_t count = list.count < 0 ? 0 : std::min<int32_t>(list.count, DriveSlotCount);
    for (int32_t k = 0; k < count; ++k) {
        const std::string_view root = list.roots[k].view();
        const char letter = root.empty() ? '\0' : UpperLetter(root[0]);
        // Only a letter names a slot; anything else would index outside them.
        if (letter < 'A' || letter > 'Z') continue;
        if (system.QueryDriveType(root) != DriveType::Fixed) continue;
        DriveSlot& slot = store.drives[letter - 'A'];
        slot.letter.assign(1, letter);
        if (slot.selected == 1 && IsEveryFourthTick(tick)) ReadDriveDetails(slot, system, root);
        slot.present = 1;
    }
    NumberDrives(store);
    for (DriveSlot& slot : store.drives) {
        // Replaces a percent left from when the drive was there.
        if (slot.present == 0) slot.usedPercent = -1.0;
    }
    return 1;
}

}  // namespace ostrel
