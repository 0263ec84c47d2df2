#pragma once

#include "platform/ui_texts.h"

namespace ostrel {

class Dialogs;
class Hotkeys;
struct HotkeySet;

// Lets the user edit the hotkeys: they are released, the dialog edits a copy
// that replaces the set only after OK, and the set is registered again after
// OK and Cancel alike, so a combination another program took meanwhile is
// found, reported (text 30) and disabled.
void RunHotkeyDialogCommand(HotkeySet& set, Hotkeys& hotkeys, Dialogs& dialogs,
                            const UiTexts& texts);

}  // namespace ostrel
