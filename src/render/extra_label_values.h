#pragma once
#include "metrics/metric_store.h"
#include "render/label_value.h"
#include "skin/label_element.h"

namespace ostrel {

// The value behind a label of one of today's readings (temperatures, clock,
// load, processes, graphics, Wi-Fi, IPv6, disk rates); Shown::Nothing while the
// system gives none, so the label draws nothing rather than a made-up zero.
LabelValue ReadExtraValue(const LabelElement& label, const MetricStore& store);

}  // namespace ostrel
