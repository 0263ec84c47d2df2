#pragma once
#include <cstdint>
#include <string_view>

namespace ostrel {

// Small pieces shared by the parsers of /proc and /sys text: fields are runs
// of non-blank bytes, numbers are plain decimal.

// Takes the next line (without its newline) off the front of text; false at
// the end.
bool NextLine(std::string_view& text, std::string_view& line);

// Takes the next blank-separated field off the front of text; empty at the end.
std::string_view NextField(std::string_view& text);

// A whole decimal field; false for anything else (sign, trailing bytes,
// overflow).
bool ParseUnsigned(std::string_view field, uint64_t& value);
bool ParseSigned(std::string_view field, int64_t& value);

// ParseUnsigned(NextField(text)) in one pass over the bytes, for the parsers
// that run every tick: 1 with the value, 0 when only blanks were left, -1
// for a field that is not a whole decimal number (text then stands after it).
int NextUnsigned(std::string_view& text, uint64_t& value);

// The text without blanks and line ends at both ends.
std::string_view TrimBlanks(std::string_view text);

}  // namespace ostrel
