#pragma once
#include <string>

#include "platform/shell.h"

namespace ostrel {

// The text of an XDG desktop entry file that starts `entry` when the user logs on.
std::string DesktopEntryText(const AutostartEntry& entry);

// Writes the entry to `path` through a temporary file renamed into place, so
// a failed write never leaves half a file; creates the folder when missing.
// 1, or 0 on failure.
int WriteDesktopEntry(const std::string& path, const AutostartEntry& entry);

// 1 when no file is at `path` afterwards, 0 when it could not be removed.
int RemoveFile(const std::string& path);

bool PathExists(const std::string& path);

}  // namespace ostrel
