#include "platform/win32/win32_diagnostics.h"

#include <windows.h>

#include <utility>

#include "platform/win32/console_output.h"
#include "platform/win32/wide_text.h"

namespace ostrel {

Win32Diagnostics::Win32Diagnostics(std::string programName, bool verbose)
    : programName_(std::move(programName)), verbose_(verbose) {}

void Win32Diagnostics::Problem(std::string_view line) { Write(line); }

void Win32Diagnostics::Found(std::string_view line) {
    if (verbose_) Write(line);
}

// One write per line, so lines of other writers never land inside it.
void Win32Diagnostics::Write(std::string_view line) {
    std::string text = programName_;
    text += ": ";
    text += line;
    text += '\n';
    OutputDebugStringW(WideFromUtf8(text).c_str());
    WriteOutput(OutputStream::Error, text);
}

}  // namespace ostrel
