#pragma once
#include <string>

#include "platform/shell.h"

namespace ostrel {

// The text of an XDG desktop entry file that starts `entry` when the user logs
// on. A program given by its command name alone is written as it stands; a
// path is quoted.
std::string DesktopEntryText(const AutostartEntry& entry);

// How an entry names `program` (a full path): by its command name when that
// name, looked up on `searchPath` (a PATH value), is this very program, as for
// an installed command; else by the full path (a build tree, a copied
// program), which no later install or PATH change can redirect.
std::string AutostartCommand(const std::string& program, const char* searchPath);

// Whether the entry text `existing` should be written again for `entry`: it
// starts something else (the user registered a build and then installed the
// package, or the other way round) or was written without an icon. An entry
// the user switched off in the desktop's settings is left as it is.
bool DesktopEntryOutdated(const std::string& existing, const AutostartEntry& entry);

// Writes the entry to `path` through a temporary file renamed into place, so
// a failed write never leaves half a file; creates the folder when missing.
// 1, or 0 on failure.
int WriteDesktopEntry(const std::string& path, const AutostartEntry& entry);

// 1 when no file is at `path` afterwards, 0 when it could not be removed.
int RemoveFile(const std::string& path);

bool PathExists(const std::string& path);

}  // namespace ostrel
