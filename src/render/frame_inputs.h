#pragma once
#include <cstdint>
#include <string>

#include "metrics/metric_store.h"
#include "render/graph_painter.h"
#include "skin/skin.h"

namespace ostrel {

// What one element is drawn from now, as its painter's own readers give it:
// a label's text, a picture's frame and blink state, a graph's values, a
// clock hand's angle. Two draws of an element with the same key cover the
// same pixels alike; `draws` is false when the painter draws nothing.
struct ElementInputs {
    uint64_t key = 0;
    bool draws = false;
};

// `text` keeps a label's text afterwards (its bounds depend on it); `values`
// is room for a graph's. A scale draws the same marks every time; a button
// is left to the buttons' own pass and gives nothing.
ElementInputs ReadElementInputs(const ElementHeader& element, const Skin& skin,
                                const MetricStore& store, int32_t tickCounter, std::string& text,
                                GraphValues& values);

}  // namespace ostrel
