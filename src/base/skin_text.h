#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

// The text without leading blanks and tabs and without trailing blanks, tabs, CR and
// LF characters; a text of nothing but those becomes empty.
std::string_view TrimText(std::string_view text);

// first followed by second, cut (never inside a character) so that it fits a buffer
// of capacity bytes including a terminator. No separator is inserted: callers pass
// folders that already end with one.
std::string JoinPath(std::string_view first, std::size_t capacity, std::string_view second);

}  // namespace ostrel
