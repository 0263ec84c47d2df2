#pragma once
#include <string>

#include "skinshot_options.h"

namespace ostrel {

// One reason on stderr, as the tool gives every refusal; returns `status`.
int RefuseSkinshot(const std::string& problem, int status);

// Does what `options` ask (help, the values listing, the skin check or a
// frame) once the system's own start-up is done; the exit status.
int RunSkinshotCommand(const SkinshotOptions& options);

}  // namespace ostrel
