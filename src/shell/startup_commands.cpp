/*
 * Puts a yes-or-no question before each change to the autostart entry, and leaves the entry
 * untouched unless the answer is Yes.
 */
#include "shell/startup_commands.h"

#include "platform/dialogs.h"
#include "platform/shell.h"
#include "resources/string_table.h"
#include "shell/program_messages.h"
#include "shell/startup_shortcut.h"

namespace ostrel {
namespace {

// Any answer other than Yes counts as a refusal.
bool Confirmed(Dialogs& dialogs, const UiTexts& texts, int textId) {
    return CentredMessageBox(dialogs, texts, LoadText(texts, textId), MessageIcon::Question,
                             MessageButtons::YesNo) == MessageAnswer::Yes;
}

}  // namespace

void RegisterStartup(Shell& shell, Dialogs& dialogs, const UiTexts& texts,
                     const std::string& startupLinkPath) {
    if (startupLinkPath.empty()) return;
    // Chooses only the wording of the question; after a Yes the same write follows in both cases.
    const bool exists = shell.FileExists(startupLinkPath);
    if (!Confirmed(dialogs, texts, exists ? kTextAskUpdateStartup : kTextAskRegisterStartup)) {
        return;
    }
    // A failed write is not reported; the Startup submenu's check mark shows
    // whether the entry is there.
    CreateStartupShortcut(shell, texts, startupLinkPath);
}

void RemoveStartup(Shell& shell, Dialogs& dialogs, const UiTexts& texts,
                   const std::string& startupLinkPath) {
    // Checked before asking, so the user is not questioned about an entry that is not there.
    if (startupLinkPath.empty() || !shell.FileExists(startupLinkPath)) return;
    if (!Confirmed(dialogs, texts, kTextAskRemoveStartup)) return;
    shell.DeleteAutostartEntry(startupLinkPath);
}

}  // namespace ostrel
