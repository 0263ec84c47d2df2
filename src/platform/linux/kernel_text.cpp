/*
 * Cuts kernel text into lines, fields and numbers without copying. The functions that take
 * something off the front shorten the caller's view, and the pieces they return point into the
 * same bytes, so they last only as long as that text does. No state is kept between calls.
 */
#include "platform/linux/kernel_text.h"

#include <charconv>

namespace ostrel {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

bool NextLine(std::string_view& text, std::string_view& line) {
    if (text.empty()) return false;
    const size_t end = text.find('\n');
    // Without a newline, end is npos and substr takes all that is left, so an unfinished last line
    // still counts.
    line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return true;
}

std::string_view NextField(std::string_view& text) {
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    size_t end = start;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    const std::string_view field = text.substr(start, end - start);
    text = text.substr(end);
    return field;
}

int NextUnsigned(std::string_view& text, uint64_t& value) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && IsBlank(*p)) ++p;
    if (p == end) {
        text = std::string_view();
        return 0;
    }
    uint64_t number = 0;
    bool whole = true;
    for (; p < end && !IsBlank(*p); ++p) {
        // The subtraction is unsigned, so bytes below '0', such as '-', wrap to large values and
        // fail the same test as letters.
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit > 9 || __builtin_mul_overflow(number, uint64_t{10}, &number) ||
            __builtin_add_overflow(number, uint64_t{digit}, &number)) {
            // The loop goes on so that text ends up behind the whole field: "12x 7" returns -1,
            // leaves " 7" and does not touch value.
            whole = false;
        }
    }
    text = std::string_view(p, static_cast<size_t>(end - p));
    if (!whole) return -1;
    value = number;
    return 1;
}

bool ParseUnsigned(std::string_view field, uint64_t& value) {
    if (field.empty()) return false;
    const char* end = field.data() + field.size();
    const auto result = std::from_chars(field.data(), end, value);
    // from_chars stops at the first byte that does not fit, so "12kB" is refused only because the
    // end was not reached.
    return result.ec == std::errc() && result.ptr == end;
}

bool ParseSigned(std::string_view field, int64_t& value) {
    if (field.empty()) return false;
    const char* end = field.data() + field.size();
    const auto result = std::from_chars(field.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

std::string_view TrimBlanks(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    size_t end = text.size();
    while (end > start && IsBlank(text[end - 1])) --end;
    return text.substr(start, end - start);
}

}  // namespace ostrel
