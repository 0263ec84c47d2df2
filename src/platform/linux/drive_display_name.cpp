/*
 * Joins a drive's label, or its mount point when the label is empty, with its letter, as in "Data
 * (D:)".
 */
#include "platform/linux/drive_display_name.h"

namespace ostrel {

std::string DriveDisplayNameOf(char letter, const DriveIdentity& drive) {
    if (drive.mountPoint.empty()) return {};
    const std::string& name = drive.label.empty() ? drive.mountPoint : drive.label;
    return name + " (" + std::string(1, letter) + ":)";
}

}  // namespace ostrel
