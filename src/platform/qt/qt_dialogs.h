#pragma once
#include "platform/dialogs.h"

class QWidget;

namespace ostrel {

class QtDialogs : public Dialogs {
public:
    // `owner` (may be null) is the program's window: disabled while a dialog or
    // message box is open, and the window they are centred over.
    explicit QtDialogs(QWidget* owner);

    int RunModal(const DialogTemplate& dialog, DialogProcedure& procedure) override;
    MessageAnswer ShowMessage(const MessageRequest& message) override;

private:
    QWidget* owner_;
};

}  // namespace ostrel
