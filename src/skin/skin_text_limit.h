#pragma once
#include <cstddef>
#include <string_view>

#include "skin/skin_file_text.h"

namespace ostrel {

// The longest prefix of a UTF-8 text (read from a skin file in `encoding`)
// that holds at most `limit` of the units the skin's fixed text limits count:
// characters for a UTF-8 file; for a Shift_JIS file its Shift_JIS bytes, as
// the desktop the skins come from counts them (one for ASCII and half-width
// katakana, two for every other character). Never cuts inside a character.
std::string_view SkinTextPrefix(std::string_view text, SkinTextEncoding encoding,
                                std::size_t limit);

}  // namespace ostrel
