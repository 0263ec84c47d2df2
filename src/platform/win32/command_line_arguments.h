#pragma once
#include <string>
#include <vector>

namespace ostrel {

// The process's arguments as the system has them, in UTF-8, the program's
// own name first: main's are in the ANSI code page, which cannot name every
// file.
std::vector<std::string> CommandLineArguments();

}  // namespace ostrel
