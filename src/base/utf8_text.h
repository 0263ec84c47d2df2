#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

// Bytes of the UTF-8 character starting at `pos` of `text` (pos < size). A byte
// that does not start a complete sequence counts as one character of its own,
// so broken text still advances one byte at a time.
size_t Utf8CharLengthAt(std::string_view text, size_t pos);

// The longest prefix of `text` of at most `maxBytes` bytes that ends on a
// character boundary: fixed text limits never split a character.
std::string_view Utf8Prefix(std::string_view text, size_t maxBytes);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. Files that
// fail it are taken to be in the legacy encoding.
bool IsValidUtf8(std::string_view text);

// How a text reads as UTF-8: characters of more than one byte that are valid,
// and bytes that belong to no valid character.
struct Utf8Census {
    size_t multiByteCharacters = 0;
    size_t invalidBytes = 0;
};
Utf8Census CountUtf8(std::string_view text);

// The text with every byte that belongs to no valid character replaced by
// U+FFFD, so that it is valid UTF-8.
std::string Utf8WithReplacements(std::string_view text);

}  // namespace ostrel
