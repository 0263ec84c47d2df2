/*
 * Splits the process's wide command line by the shell's rules and converts each piece to UTF-8;
 * when the split fails, the list comes back empty.
 */
#include "platform/win32/command_line_arguments.h"

#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include "platform/win32/wide_text.h"

namespace ostrel {

std::vector<std::string> CommandLineArguments() {
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
    LocalFree(wide);
    return arguments;
}

}  // namespace ostrel
