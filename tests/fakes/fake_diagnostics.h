#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/diagnostics.h"

namespace ostrel::test {

// Keeps every line the program wrote, problems and findings apart.
class FakeDiagnostics final : public Diagnostics {
public:
    void Problem(std::string_view line) override { problems.emplace_back(line); }
    void Found(std::string_view line) override { found.emplace_back(line); }

    std::vector<std::string> problems;
    std::vector<std::string> found;
};

}  // namespace ostrel::test
