#pragma once
#include "platform/dialogs.h"
#include "platform/hotkey_set.h"

namespace ostrel {

// The hotkey dialog (resource 105): hotkeys on or off as a whole, and for each
// entry whether it is used and its key. The modifiers are not edited; each entry
// keeps those it has. Edits go into the set given, which is meant to be a copy
// the caller adopts only when the dialog ends with kIdOk (0 after Cancel).
class HotkeyDialog : public DialogProcedure {
public:
    explicit HotkeyDialog(HotkeySet& set) : set_(set) {}

    void Init(DialogState& dialog) override;
    void Command(DialogState& dialog, int controlId, ControlEvent event) override;

private:
    int RowCount() const;
    void ApplyEnablingRule(DialogState& dialog, int controlId) const;
    void StoreInto(const DialogState& dialog);

    HotkeySet& set_;
};

}  // namespace ostrel
