#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/surface.h"
#include "skin/skin_file_path.h"

namespace ostrel {

class ImageDecoder;
class UiTexts;

// All the decoded images of one skin together get at most this many bytes of
// pixels. One image may take up to the decoder's own limit, but a skin naming
// many large images (or one file under many names that are not links) must not
// take the machine's memory with it.
inline constexpr std::size_t kSkinImageBudgetBytes = std::size_t{256} * 1024 * 1024;

struct ImageCacheEntry {
    std::string path;  // the file the image came from, every link followed
    std::unique_ptr<Surface> image;
};

// An image left out because the budget was spent: the name as the skin gave it.
struct RefusedImage {
    std::string name;
    std::string path;  // resolved, so that other names of the file are not decoded again
    std::size_t bytes = 0;  // the pixels it would have taken
};

// Every image of the active skin, decoded once per file, however the skin
// spells its name, and shared by all the elements that name it. Elements hold
// pointers into it and never free them.
struct ImageCache {
    std::vector<ImageCacheEntry> entries;
    std::size_t budgetBytes = kSkinImageBudgetBytes;
    std::size_t decodedBytes = 0;  // the pixels of all entries
    std::vector<RefusedImage> refused;
};

// The image `name` of `folder` (the skin's folder, ending with a separator),
// or null when a name is missing or the file cannot be found or decoded. With
// a mask name or a key colour (a colour value, or -1 for none), the image gets
// its alpha from them, premultiplied. The first load of a path decides how its
// image is prepared: later calls for the same path get that image whatever
// mask and key they give. Failures cache nothing, so a later call tries again.
// An image that would take the cache past its budget is refused,
// noted in `refused` and left undecoded for every later name of the file.
const Surface* LoadSkinImage(ImageCache& cache, const SkinFolderTree& tree, ImageDecoder& decoder,
                             const char* maskName, std::string_view folder, const char* name,
                             int32_t key);

// A line for every image the budget left out, for the skin author and the log,
// in the user's language: "PATH: warning: image NAME left out (N MiB): the
// skin's images together may take at most 256 MiB" (the cache's budget), each
// without a line end. None when none was.
std::vector<std::string> ImageBudgetWarnings(const ImageCache& cache, std::string_view skinPath,
                                             const UiTexts& texts);

}  // namespace ostrel
