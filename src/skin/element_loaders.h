#pragma once
#include "skin/skin.h"

namespace ostrel {

// The loaders of every element kind, for BuildSkin.
SkinElementLoaders StandardElementLoaders();

}  // namespace ostrel
