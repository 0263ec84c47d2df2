/*
 * Decodes the images a skin names and keeps them, one per resolved file, within a byte budget.
 * LoadSkinImage resolves the name, looks among the cached and the refused files, and only then
 * decodes, checks the budget, applies mask and key colour and stores the result.
 * ImageBudgetWarnings later turns the refused list into lines for the user.
 */
#include "skin/image_cache.h"

#include "platform/image_decoder.h"
#include "platform/ui_texts.h"
#include "base/bitmap_alpha.h"

namespace ostrel {
namespace {

// The table grows ten entries at a time: a skin has tens of images.
constexpr size_t kGrowth = 10;

const Surface* FindImage(const ImageCache& cache, std::string_view path) {
    for (const ImageCacheEntry& entry : cache.entries) {
        if (entry.path == path) return entry.image.get();
    }
    return nullptr;
}

bool WasRefused(const ImageCache& cache, std::string_view path) {
    for (const RefusedImage& refused : cache.refused) {
        if (refused.path == path) return true;
    }
    return false;
}

// Each side is widened before multiplying: 50000 x 50000 is 2,500,000,000, more than a 32-bit int
// holds.
std::size_t PixelBytes(const Surface& image) {
    return static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) *
           sizeof(uint32_t);
}

// Used for masks, which are not cached and do not count towards the budget. Failure gives an empty
// Surface.
Surface DecodeSkinFile(const SkinFolderTree& tree, ImageDecoder& decoder, std::string_view folder,
                       const char* name) {
    Surface image;
    const LocatedSkinFile file = LocateSkinFile(tree, folder, name);
    if (file.resolved.empty() || !decoder.DecodeFile(file.resolved, image)) return Surface();
    return image;
}

}  // namespace

const Surface* LoadSkinImage(ImageCache& cache, const SkinFolderTree& tree, ImageDecoder& decoder,
                             const char* maskName, std::string_view folder, const char* name,
                             int32_t key) {
    if (folder.empty() || name == nullptr) return nullptr;
    const LocatedSkinFile file = LocateSkinFile(tree, folder, name);
    if (file.resolved.empty()) return nullptr;
    // Growing moves only the entries; the surfaces stay where they are on the heap, so pointers
    // already handed out remain valid.
    if (cache.entries.size() == cache.entries.capacity()) {
        cache.entries.reserve(cache.entries.size() + kGrowth);
    }
    if (const Surface* cached = FindImage(cache, file.resolved)) return cached;
    if (WasRefused(cache, file.resolved)) return nullptr;

    Surface image;
    if (!decoder.DecodeFile(file.resolved, image) || image.empty()) return nullptr;
    const std::size_t bytes = PixelBytes(image);
    // The first test keeps the unsigned subtraction from wrapping round. With 250 of 256 MiB used,
    // a 1920 x 1080 image needs 8,294,400 bytes, more than the 6 MiB left, and is refused; an
    // image that fits exactly is kept.
    if (cache.decodedBytes > cache.budgetBytes || bytes > cache.budgetBytes - cache.decodedBytes) {
        cache.refused.push_back(RefusedImage{name, file.resolved, bytes});
        return nullptr;
    }
    // A mask that cannot be loaded counts as no mask.
    Surface mask;
    if (maskName != nullptr) mask = DecodeSkinFile(tree, decoder, folder, maskName);
    // With neither mask nor key colour the image is stored just as decoded.
    if (!mask.empty() || key != -1) {
        image = ApplyAlphaKey(mask.empty() ? nullptr : &mask, image, key);
        if (image.empty()) return nullptr;
    }
    // Charged only after the last step that can fail, so the total matches the stored entries.
    cache.decodedBytes += bytes;
    cache.entries.push_back(
        ImageCacheEntry{file.resolved, std::make_unique<Surface>(std::move(image))});
    return cache.entries.back().image.get();
}

std::vector<std::string> ImageBudgetWarnings(const ImageCache& cache, std::string_view skinPath,
                                             const UiTexts& texts) {
    constexpr std::size_t kMiB = 1024 * 1024;
    std::vector<std::string> lines;
    for (const RefusedImage& refused : cache.refused) {
        // The image's size is rounded up, so 8,294,400 bytes show as 8 MiB and a tiny image as 1,
        // not 0. The budget is rounded down.
        lines.push_back(FillIn(
            texts.Translate("%1$s: warning: image %2$s left out (%3$s MiB): the skin's images "
                            "together may take at most %4$s MiB"),
            {skinPath, refused.name, std::to_string((refused.bytes + kMiB - 1) / kMiB),
             std::to_string(cache.budgetBytes / kMiB)}));
    }
    return lines;
}

}  // namespace ostrel
