#pragma once
#include "platform/dialogs.h"

struct HWND__;

namespace ostrel {

// The MessageBoxW type bits of a request: its icon and its buttons.
unsigned MessageBoxTypeOf(const MessageRequest& message);
// What the box's return value means; 0 (the box could not be made) is Failed.
MessageAnswer AnswerFromMessageBox(int result, MessageButtons buttons);

// A system message box owned by `owner` (may be null). When the request asks,
// the box is centred over the owner, or over the monitor under the pointer
// while the owner is hidden, inside the work area: a hook on this thread
// moves it as it is first activated, before it is drawn.
MessageAnswer ShowMessageBox(HWND__* owner, const MessageRequest& message);

}  // namespace ostrel
