#include "shell/startup_shortcut.h"

#include "platform/shell.h"
#include "resources/string_table.h"

namespace ostrel {

int FindStartupFolder(const Shell& shell, std::string& startupLinkPath) {
    startupLinkPath = shell.AutostartEntryPath();
    return startupLinkPath.empty() ? 0 : 1;
}

int CreateStartupShortcut(Shell& shell, const std::string& startupLinkPath) {
    if (startupLinkPath.empty()) return 0;
    // Read afresh each time: a program that was moved registers where it is now.
    const AutostartEntry entry{shell.ExecutablePath(), shell.ExecutableFolder(),
                               std::string(kProgramName)};
    return shell.WriteAutostartEntry(startupLinkPath, entry);
}

}  // namespace ostrel
