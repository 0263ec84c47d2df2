#pragma once
#include "skin/skin.h"

namespace ostrel {

// Each reads its record from the first section of its word; a missing
// section or key reads the default.
void LoadSkinInformation(SkinBuildContext& context, Skin& skin);
void LoadSkinConfig(SkinBuildContext& context, Skin& skin);
void LoadSkinBackground(SkinBuildContext& context, Skin& skin);

// The ticks between full redraws that a Cycle text gives.
int CycleFromText(std::string_view text);
// The MaxNetSpeed mode that its text gives.
int MaxNetSpeedModeFromText(std::string_view text);

}  // namespace ostrel
