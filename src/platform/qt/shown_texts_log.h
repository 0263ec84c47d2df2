#pragma once

class QMenu;
class QMessageBox;

namespace ostrel {

// For the desktop tests: when OSTREL_SHOWN_TEXTS names a file, every menu and
// message box the program shows appends its texts there, one per line
// ("menu: TEXT" for each entry, "message: TEXT" and "button: TEXT"), so a test
// can tell which language reached the screen. Without the variable nothing is
// written.
void LogShownTexts(const QMenu& menu);
void LogShownTexts(const QMessageBox& box);

}  // namespace ostrel
