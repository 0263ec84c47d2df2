#pragma once
#include <cstddef>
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

}  // namespace ostrel
