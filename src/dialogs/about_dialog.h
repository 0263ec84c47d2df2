#pragma once
#include "dialogs/link_static.h"
#include "platform/dialogs.h"

namespace ostrel {

class Shell;

// The About dialog (resource 103): the program's icon, name, version and notice,
// and its web address as a link. Ends with the id of the control that closed it.
class AboutDialog : public DialogProcedure {
public:
    explicit AboutDialog(Shell& shell) : shell_(shell) {}

    void Init(DialogState& dialog) override;
    void Command(DialogState& dialog, int controlId, ControlEvent event) override;
    void PointerOver(DialogState& dialog, int controlId, bool over) override;

private:
    Shell& shell_;
    LinkStatic link_;
};

}  // namespace ostrel
