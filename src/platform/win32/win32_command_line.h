#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/ui_texts.h"

namespace ostrel {

// What the command line asks of this run.
enum class MonitorRequest {
    Run,
    Help,     // print `text` (the help) and exit 0
    Version,  // print the version and exit 0
    Mistake,  // print `text` (what is wrong) and exit 2
};

struct MonitorOptions {
    MonitorRequest request = MonitorRequest::Run;
    // --skin: the folder (or skin file) as given; empty for the menu's skin.
    std::string skin;
    // --verbose: say what the program found at start.
    bool verbose = false;
    std::string text;
};

// The options of ostrel-monitor.exe, the same as the Linux command's where
// they mean something on Windows: -h/--help, -v/--version, --skin FOLDER
// (also --skin=FOLDER) and --verbose. `arguments` come after the program's
// own name; `command` names the program in the help and in mistakes.
MonitorOptions ParseMonitorOptions(std::span<const std::string> arguments, const UiTexts& texts,
                                   std::string_view command);

// The skin file of `given`, a skin folder (its "skin.ini") or a skin file,
// as an absolute program path; empty with `problem` in the user's language
// when there is none.
std::string FindSkinFileForOption(const std::string& given, const UiTexts& texts,
                                  std::string& problem);

}  // namespace ostrel
