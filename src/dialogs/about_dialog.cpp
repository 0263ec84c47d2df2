#include "dialogs/about_dialog.h"

#include "platform/shell.h"
#include "resources/dialog_templates.h"
#include "resources/program_icon.h"

namespace ostrel {

void AboutDialog::Init(DialogState& dialog) {
    dialog.centred = true;
    for (ControlState& control : dialog.controls) {
        if (control.kind == ControlKind::Icon) control.image = ProgramIconLarge();
    }
    link_ = LinkStatic{kAboutLink, false};
    SetUpLink(dialog, link_);
}

void AboutDialog::Command(DialogState& dialog, int controlId, ControlEvent event) {
    if (controlId == kIdOk || controlId == kIdCancel) {
        dialog.End(controlId);
        return;
    }
    // Only the click itself acts: by a double click's second press the dialog is
    // already gone.
    if (controlId != kAboutLink || event != ControlEvent::Clicked) return;
    const ControlState* link = dialog.Find(kAboutLink);
    // The shell opens web and mail addresses only.
    if (link && !link->text.empty()) shell_.OpenAddress(link->text);
    dialog.End(controlId);
}

void AboutDialog::PointerOver(DialogState& dialog, int controlId, bool over) {
    if (controlId == link_.controlId) LinkPointerOver(dialog, link_, over);
}

}  // namespace ostrel
