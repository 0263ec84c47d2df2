#pragma once
#include "skin/skin.h"

namespace ostrel {

// Appends a ButtonElement for every accepted [Button...] section. Returns 1.
int LoadButtons(SkinBuildContext& context, Skin& skin);

}  // namespace ostrel
