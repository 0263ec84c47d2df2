#pragma once
#include <string>
#include <string_view>

#include "platform/diagnostics.h"

namespace ostrel {

// The program's diagnostics on Windows, each line after the program's name
// ("ostrel-monitor: ..."): to standard error where there is one (a
// redirection, or the console of the command prompt that started the
// program), and always to the debugger (OutputDebugString, which DebugView
// shows for a program started from a shortcut). No log file: nothing grows
// unseen in the user's profile, and what a user must know is shown in a
// message box by the program anyway. What it found only when asked to be
// verbose.
class Win32Diagnostics final : public Diagnostics {
public:
    Win32Diagnostics(std::string programName, bool verbose);
    void Problem(std::string_view line) override;
    void Found(std::string_view line) override;

private:
    void Write(std::string_view line);

    std::string programName_;
    bool verbose_;
};

}  // namespace ostrel
