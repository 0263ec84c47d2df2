/*
 * Steps through UTF-8 text one character at a time so that a cut never splits one. Malformed bytes
 * count as characters of length 1, which keeps the walk moving.
 */
#include "metrics/utf8_text.h"

namespace ostrel {
namespace {

size_t ClaimedLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    // ASCII, stray continuation bytes and leads that no valid sequence starts with.
    return 1;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// The position must lie inside the text, since its byte is read before any check.
size_t Utf8CharLengthAt(std::string_view text, size_t pos) {
    const size_t length = ClaimedLength(static_cast<unsigned char>(text[pos]));
    if (pos + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(text[pos + i])) return 1;
    }
    return length;
}

std::string_view Utf8Prefix(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t end = 0;
    while (end < text.size()) {
        const size_t next = end + Utf8CharLengthAt(text, end);
        // With a limit of 4, "abc" followed by a two-byte character is cut after 3 bytes.
        if (next > maxBytes) break;
        end = next;
    }
    return text.substr(0, end);
}

}  // namespace ostrel
