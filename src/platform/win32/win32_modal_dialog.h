#pragma once
#include <cstdint>
#include <optional>

#include "platform/dialogs.h"
#include "platform/win32/dialog_control_sync.h"
#include "platform/win32/pointer_tracking.h"

struct HWND__;

namespace ostrel {

// What a control's WM_COMMAND notification means to a dialog procedure, if
// anything: clicks of buttons and links, double clicks of links, picks in
// lists. A command from no control (Enter, Esc, the close box) is a click.
std::optional<ControlEvent> EventOfNotification(const ControlState* control, int notification);

// One modal run of a core dialog procedure in a system dialog built from its
// template: the procedure sees the controls through the DialogState, and what
// it leaves there is shown after every call.
class Win32ModalDialog {
public:
    Win32ModalDialog(const DialogTemplate& dialog, DialogProcedure& procedure, HWND__* owner);
    Win32ModalDialog(const Win32ModalDialog&) = delete;
    Win32ModalDialog& operator=(const Win32ModalDialog&) = delete;

    // The procedure's code, or -1 when the dialog could not be made.
    int Run();

    // For the dialog procedure.
    // True when it handled the message, with the procedure's return value.
    bool Handle(HWND__* window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                std::intptr_t* answer);

private:
    bool Start(HWND__* window);
    void Send(int controlId, ControlEvent event);
    void Resize(int width, int height);
    void PointerOver(HWND__* control, bool over);
    void Show();

    const DialogTemplate& template_;
    DialogProcedure& procedure_;
    HWND__* owner_;
    HWND__* window_ = nullptr;
    DialogState state_;
    DialogControlSync controls_;
    PointerTracking pointer_;
    bool started_ = false;
    bool failed_ = false;
    bool ending_ = false;
    bool calling_ = false;  // inside the procedure or showing its result
};

}  // namespace ostrel
