#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// Widths of texts already measured, so that a label whose text did not change
// since the last frame is not laid out again only to learn its width. A width
// depends on nothing but the font object, the text and the rendering hint
// (the surface's resolution is fixed for a canvas), which together are the
// key. The least recently used entry makes room; once the texts of a frame
// have been seen, looking up and storing allocate nothing.
class TextWidthCache {
public:
    explicit TextWidthCache(std::size_t capacity = 64);

    // 1 and `width` set when this font, hint and text were stored, else 0.
    int Find(const void* font, int hint, std::string_view text, float& width);
    void Store(const void* font, int hint, std::string_view text, float width);

private:
    struct Entry {
        const void* font = nullptr;
        int hint = 0;
        std::string text;
        float width = 0;
        uint64_t lastUse = 0;
    };
    Entry* Lookup(const void* font, int hint, std::string_view text);

    std::vector<Entry> entries_;
    uint64_t clock_ = 0;
};

}  // namespace ostrel
