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
// The name and comment are in the user's language.
AutostartEntry CurrentEntry(const Shell& shell, const UiTexts& texts) {
    return AutostartEntry{
        shell.ExecutablePath(), shell.ExecutableFolder(), ProgramTitle(texts),
        std::string(texts.Translate(
            "Skinnable desktop monitor of processor, memory, disk, network and battery"))};
}

}  // namespace

int CreateStartupShortcut(Shell& shell, const UiTexts& texts, const std::string& startupLinkPath) {
    if (startupLinkPath.empty()) return 0;
    return shell.WriteAutostartEntry(startupLinkPath, CurrentEntry(shell, texts));
}

int RefreshStartupShortcut(Shell& shell, const UiTexts& texts, const std::string& startupLinkPath) {
    if (startupLinkPath.empty() || !shell.FileExists(startupLinkPath)) return 0;
    const AutostartEntry entry = CurrentEntry(shell, texts);
    if (!shell.AutostartEntryOutdated(startupLinkPath, entry)) return 0;
    return shell.WriteAutostartEntry(startupLinkPath, entry);
}

}  // namespace ostrel
