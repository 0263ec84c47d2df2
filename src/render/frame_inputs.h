#pragma once
#include <cstdint>

#include "metrics/metric_store.h"
#include "skin/skin.h"

namespace ostrel {

// A fingerprint of everything the painters of a full frame draw from: each
// label's text, each picture's frame and blink state, each graph's values,
// each clock hand's angle, in drawing order, and the redraw cycle. The
// painters' own readers give these, so whatever a value reads from the store
// is in it. Two full frames of one skin with the same fingerprint have the
// same pixels.
uint64_t FrameInputsKey(const Skin& skin, const MetricStore& store, int32_t tickCounter,
                        int32_t redrawCycle);

}  // namespace ostrel
