#pragma once
#include "skin/skin.h"

namespace ostrel {

// Appends a ScaleElement for every accepted [Scale...] section. Returns 1.
int LoadScales(SkinBuildContext& context, Skin& skin);

}  // namespace ostrel
