#include "skin/skin_caches.h"

namespace ostrel {

void ReleaseSkinCaches(SkinCaches& caches) {
    // Swapping with empty tables gives their memory back, not only the entries.
    std::vector<ImageCacheEntry>().swap(caches.images.entries);
    std::vector<RefusedImage>().swap(caches.images.refused);
    caches.images.decodedBytes = 0;
    std::vector<FontCacheEntry>().swap(caches.fonts.entries);
}

}  // namespace ostrel
