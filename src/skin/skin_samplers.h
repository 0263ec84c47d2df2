#pragma once

#include "metrics/sampler_set.h"

namespace ostrel {

struct Skin;

// The samplers whose values the skin's elements show: the functions of its
// labels, pictures and graphs (clocks and buttons show none). A skin whose
// Cycle is "None" never draws those elements and needs none.
SamplerSet SamplersShownBy(const Skin& skin);

}  // namespace ostrel
