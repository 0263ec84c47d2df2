#pragma once
#include "platform/main_window.h"

namespace ostrel {

// The window messages that become events of the main window: true when
// `message` was one of them and went to `events`, with the message's
// `result`; false for the default processing.
bool DeliverMainWindowMessage(MainWindowEvents& events, unsigned message, unsigned long long wParam,
                              long long lParam, long long& result);

}  // namespace ostrel
