#include "skin/image_cache.h"

#include "platform/image_decoder.h"
#include "base/bitmap_alpha.h"
#include "base/ascii_case.h"
#include "base/skin_text.h"

namespace ostrel {
namespace {

// The table grows ten entries at a time: a skin has tens of images.
constexpr size_t kGrowth = 10;

const Surface* FindImage(const ImageCache& cache, std::string_view path) {
    for (const ImageCacheEntry& entry : cache.entries) {
        if (EqualsIgnoreAsciiCase(entry.path, path)) return entry.image.get();
    }
    return nullptr;
}

Surface DecodeSkinFile(const SkinFolderTree& tree, ImageDecoder& decoder, std::string_view folder,
                       const char* name) {
    Surface image;
    const std::string file = ResolveSkinFile(tree, folder, name);
    if (file.empty() || !decoder.DecodeFile(file, image)) return Surface();
    return image;
}

}  // namespace

const Surface* LoadSkinImage(ImageCache& cache, const SkinFolderTree& tree, ImageDecoder& decoder,
                             const char* maskName, std::string_view folder, const char* name,
                             int32_t key) {
    if (folder.empty() || name == nullptr) return nullptr;
    const std::string path = JoinPath(folder, kSkinPathCapacity, name);
    if (cache.entries.size() == cache.entries.capacity()) {
        cache.entries.reserve(cache.entries.size() + kGrowth);
    }
    if (const Surface* cached = FindImage(cache, path)) return cached;

    Surface image = DecodeSkinFile(tree, decoder, folder, name);
    if (image.empty()) return nullptr;
    // A mask that cannot be loaded counts as no mask.
    Surface mask;
    if (maskName != nullptr) mask = DecodeSkinFile(tree, decoder, folder, maskName);
    if (!mask.empty() || key != -1) {
        image = ApplyAlphaKey(mask.empty() ? nullptr : &mask, image, key);
        if (image.empty()) return nullptr;
    }
    cache.entries.push_back(ImageCacheEntry{path, std::make_unique<Surface>(std::move(image))});
    return cache.entries.back().image.get();
}

}  // namespace ostrel
