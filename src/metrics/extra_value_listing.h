#pragma once
#include <string>

#include "metrics/metric_store.h"

namespace ostrel {

// Today's readings as the lines of a values file, for what ListValues prints:
// every sensor by its "chip/label" name, the hottest processor sensor without
// one, the clocks, load, top processes, graphics cards, Wi-Fi, IPv6 addresses
// by interface number and disk rates by disk number (a comment names the
// device). A reading the system does not give is left out.
std::string ListExtraValues(const MetricStore& store);

}  // namespace ostrel
