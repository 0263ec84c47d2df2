/*
 * Finds a text's slot in one linear scan that also notes the least recently used slot, ready to be
 * reused on a miss.
 */
#include "base/text_cache_slots.h"

namespace ostrel {

TextCacheSlots::TextCacheSlots(std::size_t count) : keys_(count == 0 ? 1 : count) {}

std::size_t TextCacheSlots::Slot(const void* font, int hint, std::string_view text, bool& fresh) {
    std::size_t oldest = 0;
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        Key& key = keys_[k];
        if (key.lastUse != 0 && key.font == font && key.hint == hint && key.text == text) {
            key.lastUse = ++clock_;
            fresh = false;
            return k;
        }
        // Unused slots hold 0 while the clock's first stamp is 1, so they are filled before any
        // held key is dropped.
        if (key.lastUse < keys_[oldest].lastUse) oldest = k;
    }
    Key& key = keys_[oldest];
    key.font = font;
    key.hint = hint;
    key.text.assign(text);
    key.lastUse = ++clock_;
    fresh = true;
    return oldest;
}

}  // namespace ostrel
