#include "resources/program_version.h"

namespace ostrel {

// The build defines it from the project's version, so the About dialog,
// --version and the package never disagree.
std::string_view ProgramVersion() { return OSTREL_VERSION; }

}  // namespace ostrel
