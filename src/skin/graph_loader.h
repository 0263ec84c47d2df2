#pragma once
#include "skin/skin.h"

namespace ostrel {

// Appends a GraphElement for every accepted [Graph...] section. Returns 1.
int LoadGraphs(SkinBuildContext& context, Skin& skin);

}  // namespace ostrel
