#pragma once
#include <string>
#include <string_view>

#include "platform/diagnostics.h"

namespace ostrel {

// Writes the program's diagnostics to standard error, each line after the
// program's name as a terminal user expects ("ostrel-monitor: ..."); what it
// found only when asked to be verbose.
class StderrDiagnostics final : public Diagnostics {
public:
    StderrDiagnostics(std::string programName, bool verbose);
    void Problem(std::string_view line) override;
    void Found(std::string_view line) override;

private:
    void Write(std::string_view line);

    std::string programName_;
    bool verbose_;
};

}  // namespace ostrel
