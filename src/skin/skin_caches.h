#pragma once
#include "skin/font_cache.h"
#include "skin/image_cache.h"

namespace ostrel {

// The images and fonts of the active skin. One pair lives with the
// process-wide records and is emptied whenever the skin is released.
struct SkinCaches {
    ImageCache images;
    FontCache fonts;
};

// Deletes every cached image and font and empties both tables.
void ReleaseSkinCaches(SkinCaches& caches);

}  // namespace ostrel
