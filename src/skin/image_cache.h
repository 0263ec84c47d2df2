#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/surface.h"
#include "skin/skin_file_path.h"

namespace ostrel {

class ImageDecoder;

struct ImageCacheEntry {
    std::string path;  // as built from folder and name, compared ignoring case
    std::unique_ptr<Surface> image;
};

// Every image of the active skin, decoded once per path and shared by all the
// elements that name it. Elements hold pointers into it and never free them.
struct ImageCache {
    std::vector<ImageCacheEntry> entries;
};

// The image `name` of `folder` (the skin's folder, ending with a separator),
// or null when a name is missing or the file cannot be found or decoded. With
// a mask name or a key colour (a colour value, or -1 for none), the image gets
// its alpha from them, premultiplied. The first load of a path decides how its
// image is prepared: later calls for the same path get that image whatever
// mask and key they give. Failures cache nothing, so a later call tries again.
const Surface* LoadSkinImage(ImageCache& cache, const SkinFolderTree& tree, ImageDecoder& decoder,
                             const char* maskName, std::string_view folder, const char* name,
                             int32_t key);

}  // namespace ostrel
