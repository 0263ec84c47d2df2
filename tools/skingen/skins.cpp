/*
 * Builds every skin declared in skins.h, one after another, and returns them in a fixed order,
 * Default first and Sensors last.
 */
#include "skingen/skins.h"

namespace ostrel::skingen {

std::vector<SkinOutput> BuildAllSkins() {
    std::vector<SkinOutput> skins;
    skins.push_back(BuildDefaultSkin());
    skins.push_back(BuildCompactSkin());
    skins.push_back(BuildClockSkins());
    skins.push_back(BuildDigitalSkin());
    skins.push_back(BuildNetworkSkin());
    skins.push_back(BuildSidebarSkin());
    skins.push_back(BuildSensorsSkin());
    return skins;
}

}  // namespace ostrel::skingen
