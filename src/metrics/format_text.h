#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

// Literal characters of a text format stop being copied at this many bytes;
// the label text that receives the result holds no more.
constexpr size_t kFormatTextLimit = 499;

// Puts `text` wherever "{@}" stands in `format`; everything else is copied.
std::string FormatText(std::string_view format, std::string_view text);

// Load-time test for a text label that must hold one bare token: 1 or 0.
int CheckTextFormat(std::string_view format);

}  // namespace ostrel
