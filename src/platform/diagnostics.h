#pragma once
#include <string_view>

namespace ostrel {

// Lines for the user who started the program from a terminal: each line says
// what went wrong, or with --verbose what the program found while starting.
// Texts arrive in the user's language, one line each, without a line end.
class Diagnostics {
public:
    virtual ~Diagnostics() = default;
    // Something the user should know went wrong; always written.
    virtual void Problem(std::string_view line) = 0;
    // What the program found; written only when the user asked for it.
    virtual void Found(std::string_view line) = 0;
};

}  // namespace ostrel
