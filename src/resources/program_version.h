#pragma once
#include <string_view>

namespace ostrel {

// The one version of the program, the package's, as the build was given it.
std::string_view ProgramVersion();

}  // namespace ostrel
