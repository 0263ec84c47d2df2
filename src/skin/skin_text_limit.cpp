#include "skin/skin_text_limit.h"

#include "base/utf8_text.h"

namespace ostrel {
namespace {

// The code point of the character of `length` bytes at the start of text.
char32_t CodePoint(std::string_view text, std::size_t length) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (length == 1) return lead;
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        value = (value << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    return value;
}

// U+FFFD stands for one byte the converter could not read.
std::size_t ShiftJisBytes(char32_t c) {
    if (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) || c == 0xFFFD) return 1;
    return 2;
}

}  // namespace

std::string_view SkinTextPrefix(std::string_view text, SkinTextEncoding encoding,
                                std::size_t limit) {
    std::size_t end = 0;
    std::size_t used = 0;
    while (end < text.size()) {
        const std::size_t length = Utf8CharLengthAt(text, end);
        const std::size_t units = encoding == SkinTextEncoding::ShiftJis
                                      ? ShiftJisBytes(CodePoint(text.substr(end), length))
                                      : 1;
        if (used + units > limit) break;
        used += units;
        end += length;
    }
    return text.substr(0, end);
}

}  // namespace ostrel
