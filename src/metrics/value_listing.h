#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "metrics/metric_store.h"

namespace ostrel {

// Every value a skin can be given, as the lines of a values file (see
// ApplyFixedValues): one "Name[:selector]=value" line each, the newest entry
// of each history, the interfaces and drives by the numbers skins find them
// by. A comment line before each interface names it, and one before each
// drive names the letter and what `driveNote` says of it (on Linux the
// mount point). Read back, the lines give a skin the same texts.
std::string ListValues(const MetricStore& store, int32_t tickCounter,
                       const std::function<std::string(char letter)>& driveNote);

}  // namespace ostrel
