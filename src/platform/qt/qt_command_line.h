#pragma once
#include <QStringList>
#include <string>

#include "platform/ui_texts.h"

namespace ostrel {

// What the user asked of this run on the command line.
struct MonitorCommandLine {
    // --skin: the absolute path of the skin file this run starts with; empty
    // for the skin chosen in the menu.
    std::string skinFile;
    // --verbose: say on standard error what the program found at start.
    bool verbose = false;
    // Qt's -display: the X display to use in place of DISPLAY; empty for DISPLAY.
    std::string display;
};

// The monitor's options, parsed by Qt's parser and described in the user's
// language: --help and --version print and give 0, a mistake prints what is
// wrong and gives 2, so does a --skin folder that does not exist or holds no
// skin file. -1 when the program is to run, with `line` filled. Needs a Qt
// application object (Qt's own texts of the help come from its translation).
int ParseMonitorCommandLine(const QStringList& arguments, const UiTexts& texts,
                            MonitorCommandLine& line);

}  // namespace ostrel
