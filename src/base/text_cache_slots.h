#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// Which of a fixed number of slots holds what a canvas worked out for a text
// (its width, its laid-out glyphs), so that a label whose text did not change
// since the last frame is not laid out again. What is worked out depends on
// nothing but the font object, the text and the rendering hint (a canvas's
// resolution is fixed), which together are the key. The least recently used
// slot makes room; once the texts of a frame have been seen, finding their
// slots allocates nothing.
class TextCacheSlots {
public:
    explicit TextCacheSlots(std::size_t count);

    std::size_t count() const { return keys_.size(); }
    // The slot that stands for this key. `fresh` is true when the key was
    // not held: the slot was handed over to it and its contents are stale.
    std::size_t Slot(const void* font, int hint, std::string_view text, bool& fresh);

private:
    struct Key {
        const void* font = nullptr;
        int hint = 0;
        std::string text;
        uint64_t lastUse = 0;  // 0: never used
    };

    std::vector<Key> keys_;
    uint64_t clock_ = 0;
};

}  // namespace ostrel
