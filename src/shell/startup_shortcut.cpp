#include "shell/startup_shortcut.h"

#include "platform/shell.h"
#include "resources/string_table.h"

namespace ostrel {

int FindStartupFolder(const Shell& shell, std::string& startupLinkPath) {
    startupLinkPath = shell.AutostartEntryPath();
    return startupLinkPath.empty() ? 0 : 1;
}

namespace {

// Read afresh each time: a program that was moved registers where it is now.
AutostartEntry CurrentEntry(const Shell& shell) {
    return AutostartEntry{shell.ExecutablePath(), shell.ExecutableFolder(),
                          std::string(kProgramName)};
}

}  // namespace

int CreateStartupShortcut(Shell& shell, const std::string& startupLinkPath) {
    if (startupLinkPath.empty()) return 0;
    return shell.WriteAutostartEntry(startupLinkPath, CurrentEntry(shell));
}

int RefreshStartupShortcut(Shell& shell, const std::string& startupLinkPath) {
    if (startupLinkPath.empty() || !shell.FileExists(startupLinkPath)) return 0;
    const AutostartEntry entry = CurrentEntry(shell);
    if (!shell.AutostartEntryOutdated(startupLinkPath, entry)) return 0;
    return shell.WriteAutostartEntry(startupLinkPath, entry);
}

}  // namespace ostrel
