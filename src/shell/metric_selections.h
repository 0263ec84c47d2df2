#pragma once

#include "metrics/metric_store.h"
#include "shell/app_settings.h"

namespace ostrel {

// The user's interface and drive choices live in the settings file between
// runs and in the metric store's slots while the program runs.

// At start-up, after the settings are read: stored interface entry k gives
// slot k its selection, physical address text and last-seen time; each drive
// letter's flag selects that letter's slot.
void CopySelectionsIntoStore(const AppSettings& settings, MetricStore& store);

// At shutdown, in the slots' current order, the reverse.
void CopySelectionsIntoSettings(const MetricStore& store, AppSettings& settings);

}  // namespace ostrel
