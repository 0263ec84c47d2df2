#pragma once
#include <string>

#include "platform/ui_texts.h"

namespace ostrel {

class Shell;

// The path of the entry that starts the program at log-on, into
// `startupLinkPath`. 1, or 0 (and an empty path) when the desktop has no
// place for such entries.
int FindStartupFolder(const Shell& shell, std::string& startupLinkPath);

// Writes the entry at `startupLinkPath` anew, overwriting one that is there:
// the executable as it is now, started in its own folder, described by the
// program's name and what it is, in the user's language. 1, or 0 without a
// path or when the write failed.
int CreateStartupShortcut(Shell& shell, const UiTexts& texts, const std::string& startupLinkPath);

// Writes an existing entry anew when it starts the program from another place
// (the user registered a build, then installed the package) or lacks what the
// program writes now, so log-on starts the copy the user runs. 1 when it was
// written, else 0.
int RefreshStartupShortcut(Shell& shell, const UiTexts& texts, const std::string& startupLinkPath);

}  // namespace ostrel
