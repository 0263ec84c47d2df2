/*
 * Keeps measured text widths in a fixed set of entries searched one by one. Find and Store both
 * stamp the entry they touch from a rising clock, and Store overwrites the entry with the lowest
 * stamp when the key is new.
 */
#include "render/text_width_cache.h"

namespace ostrel {

// At least one entry must exist, because Store takes the front one.
TextWidthCache::TextWidthCache(std::size_t capacity) : entries_(capacity == 0 ? 1 : capacity) {}

TextWidthCache::Entry* TextWidthCache::Lookup(const void* font, int hint, std::string_view text) {
    for (Entry& entry : entries_) {
        // An unused entry has a null font, hint 0 and empty text, so without the stamp test it
        // could match a real key.
        if (entry.lastUse != 0 && entry.font == font && entry.hint == hint && entry.text == text) {
            return &entry;
        }
    }
    return nullptr;
}

int TextWidthCache::Find(const void* font, int hint, std::string_view text, float& width) {
    Entry* entry = Lookup(font, hint, text);
    if (entry == nullptr) return 0;
    // Incremented before use, so the first stamp is 1 and 0 keeps meaning unused.
    entry->lastUse = ++clock_;
    width = entry->width;
    return 1;
}

void TextWidthCache::Store(const void* font, int hint, std::string_view text, float width) {
    // Looking first keeps each key in one entry only.
    Entry* entry = Lookup(font, hint, text);
    if (entry == nullptr) {
        // An unused entry has lastUse 0 and goes first.
        entry = &entries_.front();
        for (Entry& candidate : entries_) {
            if (candidate.lastUse < entry->lastUse) entry = &candidate;
        }
        entry->font = font;
        entry->hint = hint;
        entry->text.assign(text);
    }
    entry->width = width;
    entry->lastUse = ++clock_;
}

}  // namespace ostrel
