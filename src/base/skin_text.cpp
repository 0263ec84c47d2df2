/*
 * Trims and joins skin text held as UTF-8 bytes.
 */
#include "base/skin_text.h"

#include "base/utf8_text.h"

namespace ostrel {

std::string_view TrimText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    text.remove_prefix(first);
    // A text of only CR and LF gets past the first test and becomes empty here.
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string JoinPath(std::string_view first, std::size_t capacity, std::string_view second) {
    // Zero leaves early because capacity - 1 would wrap to the largest size and cut nothing.
    if (capacity == 0) return {};
    std::string joined;
    joined.reserve(first.size() + second.size());
    joined.append(first).append(second);
    return std::string(Utf8Prefix(joined, capacity - 1));
}

}  // namespace ostrel
