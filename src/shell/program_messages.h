#pragma once
#include <string>

#include "platform/dialogs.h"
#include "platform/ui_texts.h"

namespace ostrel {

// A message box captioned with the program's name, owned by the main window
// and placed where the platform puts message boxes.
MessageAnswer ProgramMessageBox(Dialogs& dialogs, const UiTexts& texts, std::string text,
                                MessageIcon icon, MessageButtons buttons = MessageButtons::Ok);

// The same, centred over the main window (over the desktop while the window
// is hidden) and kept inside the work area.
MessageAnswer CentredMessageBox(Dialogs& dialogs, const UiTexts& texts, std::string text,
                                MessageIcon icon, MessageButtons buttons = MessageButtons::Ok);

}  // namespace ostrel
