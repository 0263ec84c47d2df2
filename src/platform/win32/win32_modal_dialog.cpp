/*
 * Runs a dialog procedure modally by turning window messages into calls on it. Run blocks in the
 * system's dialog loop, whose messages reach Handle and from there Start, Send or Resize;
 * PointerOver is called by the pointer tracking instead. Each of these calls works on the shared
 * state_: after Start has filled it, a call reads the controls back, lets the procedure change the
 * state and ends in Show. The flags keep calls from nesting and from running before the start or
 * after the end.
 */
#include "platform/win32/win32_modal_dialog.h"

#include <windows.h>

#include <vector>

#include "platform/dialog_units.h"
#include "platform/win32/dialog_template_writer.h"
#include "platform/win32/win32_window_centring.h"

namespace ostrel {
namespace {

// The Win32ModalDialog comes in with WM_INITDIALOG and is kept in DWLP_USER. Earlier messages,
// such as WM_SETFONT, find null there and get FALSE, which leaves them to the dialog manager.
INT_PTR CALLBACK DialogProcedureOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, lParam);
    auto* run = reinterpret_cast<Win32ModalDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    std::intptr_t answer = 0;
    if (run == nullptr || !run->Handle(window, message, wParam, lParam, &answer)) return FALSE;
    return static_cast<INT_PTR>(answer);
}

// The dialog font's base units as the dialog manager scaled the template with.
DialogBaseUnits BaseUnitsOf(HWND window) {
    // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the
    // base height, so 4 by 8 units map to exactly one base unit each way: with a 6 by 13 font,
    // right becomes 6 and bottom 13.
    RECT units{0, 0, 4, 8};
    MapDialogRect(window, &units);
    return DialogBaseUnits{units.right, units.bottom};
}

}  // namespace

std::optional<ControlEvent> EventOfNotification(const ControlState* control, int notification) {
    if (control == nullptr) {
        if (notification == BN_CLICKED) return ControlEvent::Clicked;
        return std::nullopt;
    }
    // The codes mean something only together with the kind of control: 1 is STN_DBLCLK from a link
    // but CBN_SELCHANGE from a list.
    switch (control->kind) {
        case ControlKind::CheckBox:
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
            if (notification == BN_CLICKED) return ControlEvent::Clicked;
            if (notification == BN_DOUBLECLICKED) return ControlEvent::DoubleClicked;
            return std::nullopt;
        case ControlKind::Link:
            // A link also tells when it is enabled or disabled; that is no use.
            if (notification == STN_CLICKED) return ControlEvent::Clicked;
            if (notification == STN_DBLCLK) return ControlEvent::DoubleClicked;
            return std::nullopt;
        case ControlKind::DropDownList:
            if (notification == CBN_SELCHANGE) return ControlEvent::SelectionChanged;
            return std::nullopt;
        case ControlKind::GroupBox:
        case ControlKind::Icon:
        case ControlKind::Text:
        case ControlKind::TextBox:
            break;
    }
    return std::nullopt;
}

// The template and the procedure are held by reference and must outlive this object. The tracking
// callback captures this, which a copy would leave pointing at the old object.
Win32ModalDialog::Win32ModalDialog(const DialogTemplate& dialog, DialogProcedure& procedure,
                                   HWND owner)
    : template_(dialog),
      procedure_(procedure),
      owner_(owner),
      pointer_([this](HWND control, bool over) { PointerOver(control, over); }) {}

int Win32ModalDialog::Run() {
    const std::vector<uint8_t> bytes = WriteDialogTemplate(template_);
    if (bytes.empty()) return -1;
    // The system refuses an owner handle that is no longer a window, so the dialog then runs
    // without an owner.
    HWND owner = owner_ != nullptr && IsWindow(owner_) ? owner_ : nullptr;
    const INT_PTR code = DialogBoxIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), owner,
        DialogProcedureOf, reinterpret_cast<LPARAM>(this));
    // A dialog destroyed with its owner, or one that never started, has no code.
    if (code == -1 || failed_ || !state_.ended) return -1;
    return state_.result;
}

bool Win32ModalDialog::Handle(HWND window, unsigned message, std::uintptr_t wParam,
                              std::intptr_t lParam, std::intptr_t* answer) {
    switch (message) {
        case WM_INITDIALOG:
            // True lets the dialog manager focus the first control that takes it.
            *answer = Start(window) ? TRUE : FALSE;
            return true;
        case WM_COMMAND: {
            const HWND from = reinterpret_cast<HWND>(lParam);
            const ControlState* control = from != nullptr ? controls_.Shown(from) : nullptr;
            // The control's own id is preferred because LOWORD keeps just 16 bits: an id of -1
            // would arrive as 65535.
            const int id = control != nullptr ? control->id : static_cast<int>(LOWORD(wParam));
            if (const auto event = EventOfNotification(control, HIWORD(wParam))) Send(id, *event);
            *answer = TRUE;
            return true;
        }
        case WM_SIZE:
            // A minimized window reports a client area of 0 by 0, which is no size to lay controls
            // out in.
            if (wParam == SIZE_MINIMIZED || template_.frame != DialogFrame::Resizable) return false;
            Resize(LOWORD(lParam), HIWORD(lParam));
            return false;
        case WM_SETCURSOR: {
            const ControlState* control = controls_.Shown(reinterpret_cast<HWND>(wParam));
            if (control == nullptr || !control->handCursor || LOWORD(lParam) != HTCLIENT) {
                return false;
            }
            if (HCURSOR hand = LoadCursorW(nullptr, IDC_HAND)) SetCursor(hand);
            // For this message the return value only says "handled"; the real answer goes in
            // DWLP_MSGRESULT. TRUE there stops further processing, which would set the ordinary
            // cursor again.
            SetWindowLongPtrW(window, DWLP_MSGRESULT, TRUE);
            *answer = TRUE;
            return true;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT: {
            HBRUSH brush =
                controls_.Colours(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
            // With no brush the default colours apply. Otherwise the brush itself is the return
            // value, without DWLP_MSGRESULT, and it must stay alive after the call because the
            // system goes on painting with it and does not free it.
            if (brush == nullptr) return false;
            *answer = reinterpret_cast<INT_PTR>(brush);
            return true;
        }
        default:
            return false;
    }
}

// The state gets the real client size and the controls are attached before Init, so the procedure
// starts from a complete picture. If attaching fails, failed_ makes Run return -1.
bool Win32ModalDialog::Start(HWND window) {
    window_ = window;
    state_ = MakeDialogState(template_, BaseUnitsOf(window));
    RECT client{};
    GetClientRect(window, &client);
    state_.clientSize = Size{client.right, client.bottom};
    if (!controls_.Attach(window, state_)) {
        failed_ = true;
        EndDialog(window, -1);
        return false;
    }
    for (size_t i = 0; i < controls_.count(); ++i) {
        // A link that cannot be followed still opens on a click.
        if (state_.controls[i].kind == ControlKind::Link) pointer_.Track(controls_.window(i));
    }
    // Changing controls can send notifications straight back into Handle. While calling_ is set
    // they are dropped, not queued, so the procedure is never entered a second time from its own
    // changes.
    calling_ = true;
    procedure_.Init(state_);
    started_ = true;
    Show();
    calling_ = false;
    // Centring comes last, after the procedure's first changes are shown, and is skipped if Init
    // already ended the dialog.
    if (state_.centred && !ending_) CentreOverOwner(window, owner_);
    return true;
}

void Win32ModalDialog::Send(int controlId, ControlEvent event) {
    if (!started_ || ending_ || calling_) return;
    calling_ = true;
    // Reading back first gives the procedure what the user has entered since the last call;
    // without it, Show would work from old values.
    controls_.ReadBack(state_);
    procedure_.Command(state_, controlId, event);
    Show();
    calling_ = false;
}

void Win32ModalDialog::Resize(int width, int height) {
    if (!started_ || ending_ || calling_) return;
    // A size that is already recorded, such as the one Start measured, causes no new layout call.
    if (width == state_.clientSize.width && height == state_.clientSize.height) return;
    calling_ = true;
    controls_.ReadBack(state_);
    state_.clientSize = Size{width, height};
    procedure_.Resized(state_);
    Show();
    calling_ = false;
}

void Win32ModalDialog::PointerOver(HWND control, bool over) {
    const ControlState* shown = controls_.Shown(control);
    if (shown == nullptr || !started_ || ending_ || calling_) return;
    const int id = shown->id;
    calling_ = true;
    controls_.ReadBack(state_);
    procedure_.PointerOver(state_, id, over);
    Show();
    calling_ = false;
}

void Win32ModalDialog::Show() {
    controls_.Apply(state_);
    if (state_.ended && !ending_) {
        // EndDialog only marks the dialog to close, and messages can still arrive until the loop
        // stops. Setting ending_ first turns those away and keeps EndDialog from being called
        // twice.
        ending_ = true;
        EndDialog(window_, state_.result);
    }
}

}  // namespace ostrel
