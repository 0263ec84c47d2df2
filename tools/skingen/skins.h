/*
 * Declares a builder for each skin folder and BuildAllSkins, which calls them all and collects the
 * results.
 */
#pragma once
#include <vector>

#include "skingen/skin_output.h"

namespace ostrel::skingen {

SkinOutput BuildDefaultSkin();
SkinOutput BuildClockSkins();
SkinOutput BuildDigitalSkin();
SkinOutput BuildNetworkSkin();
SkinOutput BuildCompactSkin();
SkinOutput BuildSidebarSkin();
SkinOutput BuildSensorsSkin();

std::vector<SkinOutput> BuildAllSkins();

}  // namespace ostrel::skingen
