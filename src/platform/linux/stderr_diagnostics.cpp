#include "platform/linux/stderr_diagnostics.h"

#include <cstdio>
#include <utility>

namespace ostrel {

StderrDiagnostics::StderrDiagnostics(std::string programName, bool verbose)
    : programName_(std::move(programName)), verbose_(verbose) {}

void StderrDiagnostics::Problem(std::string_view line) { Write(line); }

void StderrDiagnostics::Found(std::string_view line) {
    if (verbose_) Write(line);
}

// One write per line, so lines of other writers never land inside it.
void StderrDiagnostics::Write(std::string_view line) {
    std::string text = programName_;
    text += ": ";
    text += line;
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

}  // namespace ostrel
