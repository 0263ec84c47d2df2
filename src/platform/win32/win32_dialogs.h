#pragma once
#include "platform/dialogs.h"

struct HWND__;

namespace ostrel {

// Modal dialogs from the core's templates (DialogBoxIndirectParamW) and system
// message boxes, both owned by the program's window: the system disables it
// while one is open and enables it again after.
//
// Construct it with the main window's handle, or with none and give the handle
// with SetOwner once the window exists; without an owner the dialogs and boxes
// stand alone and are centred over the monitor under the pointer.
class Win32Dialogs final : public Dialogs {
public:
    explicit Win32Dialogs(HWND__* owner = nullptr) : owner_(owner) {}

    void SetOwner(HWND__* owner) { owner_ = owner; }
    HWND__* owner() const { return owner_; }

    int RunModal(const DialogTemplate& dialog, DialogProcedure& procedure) override;
    MessageAnswer ShowMessage(const MessageRequest& message) override;

private:
    HWND__* owner_;
};

}  // namespace ostrel
