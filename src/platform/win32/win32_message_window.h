#pragma once
#include <windows.h>

namespace ostrel {

// What a helper window does with its messages; messages it leaves alone go
// to DefWindowProcW.
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    virtual LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

enum class HelperWindowKind {
    // Gets posted and sent messages only: no broadcasts, never shown.
    MessageOnly,
    // A hidden top-level window: it also gets the broadcasts (the shell's
    // "TaskbarCreated") and can own popup menus and take the foreground.
    HiddenTopLevel,
};

// Makes a window of the class `className` (registered on first use) whose
// messages go to `receiver` (with none, all to DefWindowProcW); null when it
// cannot be made. The receiver must outlive the window or destroy it with
// DestroyHelperWindow first.
HWND CreateHelperWindow(const wchar_t* className, HelperWindowKind kind, MessageReceiver* receiver);

// Detaches the receiver, so the messages of the destruction reach no object
// that is being torn down, and destroys the window.
void DestroyHelperWindow(HWND window);

}  // namespace ostrel
