#include "dialogs/hotkey_dialog.h"

#include <algorithm>

#include "resources/dialog_templates.h"
#include "platform/key_name_table.h"

namespace ostrel {

namespace {

// Applies the rule to every row at once.
constexpr int kAllRows = -1;

int RowBox(int row) { return kHotkeysFirstRowBox + row; }
int RowList(int row) { return kHotkeysFirstRowList + row; }

int KeyIndex(int32_t key) {
    for (size_t i = 0; i < KeyNameTable.size(); ++i) {
        if (KeyNameTable[i].code == key) return static_cast<int>(i);
    }
    return 0;  // "A"
}

bool Ticked(const DialogState& dialog, int id) {
    const ControlState* control = dialog.Find(id);
    return control && control->checked;
}

void SetEnabled(DialogState& dialog, int id, bool enabled) {
    if (ControlState* control = dialog.Find(id)) control->enabled = enabled;
}

}  // namespace

int HotkeyDialog::RowCount() const {
    return std::clamp(static_cast<int>(set_.count), 0, static_cast<int>(set_.entries.size()));
}

void HotkeyDialog::Init(DialogState& dialog) {
    dialog.centred = true;
    if (ControlState* enable = dialog.Find(kHotkeysEnable)) enable->checked = set_.enabled == 1;
    for (int row = 0; row < RowCount(); ++row) {
        const HotkeySetting& entry = set_.entries[static_cast<size_t>(row)];
        if (ControlState* box = dialog.Find(RowBox(row))) box->checked = entry.enabled == 1;
        if (ControlState* list = dialog.Find(RowList(row))) {
            list->choices.clear();
            for (const KeyName& key : KeyNameTable) list->choices.emplace_back(key.name);
            list->selection = KeyIndex(entry.key);
        }
    }
    ApplyEnablingRule(dialog, kAllRows);
}

// Without hotkeys every row is greyed; with them a row's list follows its box. A
// row is only touched by the controls that can change it, so ticking the enable
// box again brings the rows back as they were.
void HotkeyDialog::ApplyEnablingRule(DialogState& dialog, int controlId) const {
    const bool on = Ticked(dialog, kHotkeysEnable);
    for (int row = 0; row < RowCount(); ++row) {
        if (!on) {
            SetEnabled(dialog, RowBox(row), false);
            SetEnabled(dialog, RowList(row), false);
            continue;
        }
        if (controlId == kHotkeysEnable) SetEnabled(dialog, RowBox(row), true);
        if (controlId == kHotkeysEnable || controlId == RowBox(row) || controlId == kAllRows) {
            SetEnabled(dialog, RowList(row), Ticked(dialog, RowBox(row)));
        }
    }
}

void HotkeyDialog::StoreInto(const DialogState& dialog) {
    set_.enabled = Ticked(dialog, kHotkeysEnable) ? 1 : 0;
    for (int row = 0; row < RowCount(); ++row) {
        HotkeySetting& entry = set_.entries[static_cast<size_t>(row)];
        entry.enabled = Ticked(dialog, RowBox(row)) ? 1 : 0;
        const ControlState* list = dialog.Find(RowList(row));
        // A list without a selection leaves the key as it was.
        if (list && list->selection >= 0 &&
            list->selection < static_cast<int>(KeyNameTable.size())) {
            entry.key = KeyNameTable[static_cast<size_t>(list->selection)].code;
        }
    }
}

void HotkeyDialog::Command(DialogState& dialog, int controlId, ControlEvent) {
    ApplyEnablingRule(dialog, controlId);
    if (controlId == kIdOk) {
        StoreInto(dialog);
        dialog.End(kIdOk);
    } else if (controlId == kIdCancel) {
        dialog.End(0);
    }
}

}  // namespace ostrel
