#pragma once
#include <cstdint>
#include <string_view>

namespace ostrel {

// Reads an integer the way the C library's atoi does: leading blanks skipped, an
// optional sign, decimal digits up to the first other character; no digits give 0
// ("abc" is 0, "12px" is 12). Unlike atoi, a value beyond 32 bits is defined: it
// wraps around modulo 2^32.
int32_t TextToInt(std::string_view text);

}  // namespace ostrel
