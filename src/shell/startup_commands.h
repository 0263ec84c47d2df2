#pragma once
#include <string>

#include "platform/ui_texts.h"

namespace ostrel {

class Dialogs;
class Shell;

// Asks (text 28 when the autostart entry exists, 26 when it does not) and on
// Yes writes the entry anew. Does nothing without an autostart folder (an
// empty path).
void RegisterStartup(Shell& shell, Dialogs& dialogs, const UiTexts& texts,
                     const std::string& startupLinkPath);

// When the entry exists, asks (text 27) and on Yes deletes it.
void RemoveStartup(Shell& shell, Dialogs& dialogs, const UiTexts& texts,
                   const std::string& startupLinkPath);

}  // namespace ostrel
