#pragma once
#include <cstddef>
#include <string>

#include "metrics/metric_store.h"
#include "skin/label_element.h"

namespace ostrel {

// The most text one label draws.
constexpr size_t kLabelTextMaxBytes = 499;

// How the skin shows the highest network rates: each by itself, or both as the
// larger of the two.
enum class MaxSpeedMode : int {
    Auto = 0,
    Sync = 1,
};

// The text the label shows now, from the store and the label's format: 1 and
// `text` set, or 0 when the label draws nothing (no such interface or drive, no
// value yet, not a number).
int MakeLabelText(const LabelElement& label, const MetricStore& store, MaxSpeedMode maxSpeedMode,
                  std::string& text);

}  // namespace ostrel
