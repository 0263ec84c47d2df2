/*
 * Steps through UTF-8 text by two different rules. Cutting to a length accepts a lead byte
 * followed by enough continuation bytes, whatever the second byte's exact range. Validation,
 * census and replacement share the stricter ValidSequenceLength and eat the text from the front.
 * The last two go on after a bad byte, while validation stops there.
 */
#include "base/utf8_text.h"

namespace ostrel {
namespace {

// C0, C1 and F5 to FF start no valid character, so they claim one byte, as ASCII and continuation
// bytes do.
size_t ClaimedLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    return 1;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Length of the valid sequence at the start of text, or 0 when it is not valid. The
// bounds of the second byte rule out overlong forms, surrogates and values above
// U+10FFFF.
size_t ValidSequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    const size_t length = ClaimedLength(lead);
    // ASCII has already returned, so a claimed length of 1 here means a byte that cannot lead.
    if (length == 1 || text.size() < length) return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    // E0 80 80 fails because 0x80 is below 0xA0, and ED A0 80 because 0xA0 is above 0x9F.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        if (!IsContinuation(text[i])) return 0;
    }
    return length;
}

}  // namespace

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
        // With a limit of 5, two three-byte characters give next = 3, then 6, so three bytes are
        // kept.
        if (next > maxBytes) break;
        end = next;
    }
    return text.substr(0, end);
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const size_t length = ValidSequenceLength(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

Utf8Census CountUtf8(std::string_view text) {
    Utf8Census census;
    while (!text.empty()) {
        const size_t length = ValidSequenceLength(text);
        if (length == 0) {
            ++census.invalidBytes;
            // Skipping one byte keeps what follows readable: E3 81 then "A" counts two invalid
            // bytes, and the "A" is still read.
            text.remove_prefix(1);
            continue;
        }
        if (length > 1) ++census.multiByteCharacters;
        text.remove_prefix(length);
    }
    return census;
}

std::string Utf8WithReplacements(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const size_t length = ValidSequenceLength(text);
        if (length == 0) {
            // The replacement takes three bytes for one, so broken text can outgrow the reserved
            // size.
            out += "\xEF\xBF\xBD";
            text.remove_prefix(1);
            continue;
        }
        out.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace ostrel
