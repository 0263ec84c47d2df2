#pragma once
#include "skin/skin.h"

namespace ostrel {

// Appends a ClockElement for every accepted [Clock...] section. Returns 1.
int LoadClocks(SkinBuildContext& context, Skin& skin);

}  // namespace ostrel
