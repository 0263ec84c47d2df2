#pragma once
#include <vector>

#include "metrics/extra_metrics.h"

namespace ostrel {

// Takes a new list of sensor readings into the choices: choice 0 is the hottest
// processor temperature (any temperature when the system names no processor
// sensor), each other choice the reading of its name, not a number while the
// system does not list it. With advance, every choice's history moves on first.
void TakeSensorReadings(ExtraMetrics& extras, const std::vector<SensorReading>& readings,
                        bool advance);

// Gives the choices 1.. the names a skin asks for, in its order; the rest are
// emptied. Histories start anew.
void SetSensorChoices(ExtraMetrics& extras, const std::vector<std::string>& names);

}  // namespace ostrel
