/*
 * Runs the hotkey dialog between releasing the current hotkeys and registering the resulting set.
 */
#include "shell/hotkey_dialog_command.h"

#include "dialogs/hotkey_dialog.h"
#include "platform/dialogs.h"
#include "resources/dialog_templates.h"
#include "resources/string_table.h"
#include "shell/app_settings.h"
#include "shell/hotkey_registration.h"
#include "shell/program_messages.h"

namespace ostrel {

void RunHotkeyDialogCommand(HotkeySet& set, Hotkeys& hotkeys, Dialogs& dialogs,
                            const UiTexts& texts) {
    // Has to come before the set is replaced, because the release goes by the entries enabled in
    // it now.
    UnregisterHotkeys(set, hotkeys);
    HotkeySet copy = set;
    HotkeyDialog procedure(copy);
    if (dialogs.RunModal(HotkeyDialogTemplate(texts), procedure) == kIdOk) set = copy;
    if (!RegisterHotkeys(set, hotkeys)) {
        CentredMessageBox(dialogs, texts, LoadText(texts, kTextHotkeyRegisterFailed),
                          MessageIcon::Warning);
    }
}

}  // namespace ostrel
