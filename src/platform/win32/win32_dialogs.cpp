#include "platform/win32/win32_dialogs.h"

#include "platform/win32/win32_message_box.h"
#include "platform/win32/win32_modal_dialog.h"

namespace ostrel {

int Win32Dialogs::RunModal(const DialogTemplate& dialog, DialogProcedure& procedure) {
    Win32ModalDialog run(dialog, procedure, owner_);
    return run.Run();
}

MessageAnswer Win32Dialogs::ShowMessage(const MessageRequest& message) {
    return ShowMessageBox(owner_, message);
}

}  // namespace ostrel
