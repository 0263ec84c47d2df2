/*
 * Converts text to a 32-bit integer in a single pass, gathering the digits first and applying the
 * sign last.
 */
#include "base/text_int.h"

namespace ostrel {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

int32_t TextToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    uint32_t value = 0;  // unsigned, so that wrapping is defined
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10u + static_cast<uint32_t>(text[i] - '0');
    }
    // "-2147483648" gathers 0x80000000, which is its own negation modulo 2^32 and converts to the
    // lowest int32_t.
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

}  // namespace ostrel
