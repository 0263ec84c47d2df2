#include "platform/win32/win32_message_box.h"

#include <windows.h>

#include <string>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_window_centring.h"

namespace ostrel {
namespace {

// The one box being opened on this thread. A box opened from within another
// one's modal loop (a timer's message box) nests: it keeps the outer state
// and puts it back when it is done.
struct CentringHook {
    HHOOK hook = nullptr;
    HWND owner = nullptr;
};
thread_local CentringHook tCentring;

bool IsDialogClass(HWND window) {
    wchar_t name[16] = {};
    return GetClassNameW(window, name, 16) > 0 && std::wstring(name) == L"#32770";
}

LRESULT CALLBACK CentreOnActivation(int code, WPARAM wParam, LPARAM lParam) {
    const HHOOK hook = tCentring.hook;
    if (code == HCBT_ACTIVATE && hook != nullptr) {
        const auto box = reinterpret_cast<HWND>(wParam);
        if (IsDialogClass(box)) {
            CentreOverOwner(box, tCentring.owner);
            UnhookWindowsHookEx(hook);
            tCentring.hook = nullptr;
        }
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

unsigned MessageBoxTypeOf(const MessageRequest& message) {
    unsigned type = message.buttons == MessageButtons::YesNo ? MB_YESNO : MB_OK;
    switch (message.icon) {
        case MessageIcon::Information:
            type |= MB_ICONINFORMATION;
            break;
        case MessageIcon::Warning:
            type |= MB_ICONWARNING;
            break;
        case MessageIcon::Question:
            type |= MB_ICONQUESTION;
            break;
    }
    return type;
}

MessageAnswer AnswerFromMessageBox(int result, MessageButtons buttons) {
    switch (result) {
        case 0:
            return MessageAnswer::Failed;
        case IDOK:
            return MessageAnswer::Ok;
        case IDYES:
            return MessageAnswer::Yes;
        case IDNO:
            return MessageAnswer::No;
        default:
            // A box closed some other way gives the answer that changes nothing.
            return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

MessageAnswer ShowMessageBox(HWND owner, const MessageRequest& message) {
    const std::wstring caption = WideFromUtf8(message.caption);
    const std::wstring text = WideFromUtf8(message.text);
    const CentringHook outer = tCentring;
    tCentring = CentringHook{};
    if (message.centreOverOwner) {
        tCentring.owner = owner;
        tCentring.hook =
            SetWindowsHookExW(WH_CBT, CentreOnActivation, nullptr, GetCurrentThreadId());
    }
    const int result = MessageBoxW(owner, text.c_str(), caption.c_str(), MessageBoxTypeOf(message));
    // A box that failed before it was activated leaves the hook in place.
    if (tCentring.hook != nullptr) UnhookWindowsHookEx(tCentring.hook);
    tCentring = outer;
    return AnswerFromMessageBox(result, message.buttons);
}

}  // namespace ostrel
