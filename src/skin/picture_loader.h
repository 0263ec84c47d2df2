#pragma once
#include "metrics/function_code.h"
#include "skin/skin.h"

namespace ostrel {

// The frames a picture's strip holds: fixed by the function, or for the
// percentage functions the PictureCount key (0 or less gives 10, more than
// 100 gives 100).
int PictureCountFor(FunctionCode function, int pictureCountKey);

// Appends a PictureElement for every accepted [Picture...] section. Returns 1.
int LoadPictures(SkinBuildContext& context, Skin& skin);

}  // namespace ostrel
