/*
 * Hands out fonts by face, size and style, creating one through the provider on the first request
 * and keeping it for later ones. The fonts lie on the heap, apart from the entries, so pointers
 * already given out survive the growth of the entry list.
 */
#include "skin/font_cache.h"

#include <algorithm>

#include "base/utf8_text.h"
#include "skin/skin_document.h"

namespace ostrel {
namespace {

constexpr size_t kGrowth = 10;
// The resolution label sizes are meant at, and the one assumed when the
// screen's cannot be read.
constexpr int kDesignDpi = 96;

const SkinFont* FindFont(const FontCache& cache, std::string_view face, int size, int bold,
                         int italic, int underline) {
    for (const FontCacheEntry& e : cache.entries) {
        if (e.face == face && e.size == size && e.bold == bold && e.italic == italic &&
            e.underline == underline) {
            return e.font.get();
        }
    }
    return nullptr;
}

}  // namespace

const SkinFont* GetSkinFont(FontCache& cache, FontProvider& provider, std::string_view face,
                            int size, int bold, int italic, int underline) {
    if (cache.entries.size() == cache.entries.capacity()) {
        cache.entries.reserve(cache.entries.size() + kGrowth);
    }
    // Lookup and storage must use the same shortened face, or an overlong name would miss its own
    // entry; the provider still gets the full name.
    const std::string_view storedFace = Utf8Prefix(face, kSkinTextLimit);
    if (const SkinFont* cached = FindFont(cache, storedFace, size, bold, italic, underline)) {
        return cached;
    }
    const int screenDpi = provider.ScreenDpi();
    const int dpi = screenDpi > 0 ? screenDpi : kDesignDpi;
    // Undoes the screen's scaling: size 12 gives 12 at 96 dpi and 6 at 192 dpi.
    const float emSize =
        static_cast<float>(kDesignDpi) / static_cast<float>(dpi) * static_cast<float>(size);
    const int style = (bold == 1 ? kFontBold : 0) | (italic == 1 ? kFontItalic : 0) |
                      (underline == 1 ? kFontUnderline : 0);
    FontCreation made = provider.CreateFont(std::string(face), emSize, style);
    auto font = std::make_unique<SkinFont>();
    font->font = std::move(made.font);
    font->status = made.status;
    font->match = made.match;
    font->usedFace = std::move(made.usedFace);
    // Takes the larger of the scaled and plain sizes, then converts points to pixels at 96 dpi: 6
    // and 12 give 16.
    font->emPixelsAtMost = std::max(emSize, static_cast<float>(size)) * 96.0f / 72.0f;
    // Stored whatever the status, so a repeated request returns the first outcome without asking
    // the provider again.
    cache.entries.push_back(
        FontCacheEntry{std::string(storedFace), size, bold, italic, underline, std::move(font)});
    return cache.entries.back().font.get();
}

}  // namespace ostrel
