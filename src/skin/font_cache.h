#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font_provider.h"

namespace ostrel {

// A label font: the font, or none when it could not be made, and the status
// of making it. A label with no font draws nothing. The face it draws in is
// the one named, or a stand-in the provider found for it.
struct SkinFont {
    std::unique_ptr<Font> font;
    FontStatus status = FontStatus::Ok;
    FontFaceMatch match = FontFaceMatch::Named;
    std::string usedFace;
    // The most canvas pixels its em takes: the em size is the skin's size
    // in points at 96 dots per inch, or what the provider was asked for
    // where the screen's resolution is below that.
    float emPixelsAtMost = 0;
};

struct FontCacheEntry {
    std::string face;  // as written in the skin, at most 99 bytes
    int size = 0;      // FontSize, points
    int bold = 0;
    int italic = 0;
    int underline = 0;
    std::unique_ptr<SkinFont> font;
};

// Every label font of the active skin, made once per face, size and style.
struct FontCache {
    std::vector<FontCacheEntry> entries;
};

// The font of that face (compared case-sensitively), size and style bits
// (1 means on), made on first use and cached even when it could not be made.
// Its em size is `size` points at 96 dots per inch whatever the screen's
// resolution: 96 / dpi x size points.
const SkinFont* GetSkinFont(FontCache& cache, FontProvider& provider, std::string_view face,
                            int size, int bold, int italic, int underline);

}  // namespace ostrel
