#pragma once
#include <string>

namespace ostrel {

class Shell;

// The path of the entry that starts the program at log-on, into
// `startupLinkPath`. 1, or 0 (and an empty path) when the desktop has no
// place for such entries.
int FindStartupFolder(const Shell& shell, std::string& startupLinkPath);

// Writes the entry at `startupLinkPath` anew, overwriting one that is there:
// the executable as it is now, started in its own folder, described by the
// program's name. 1, or 0 without a path or when the write failed.
int CreateStartupShortcut(Shell& shell, const std::string& startupLinkPath);

}  // namespace ostrel
