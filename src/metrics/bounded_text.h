#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

// The longest prefix of text within maxBytes that does not end inside a
// UTF-8 sequence: fixed text limits are byte limits, and a cut must never
// leave half a character behind.
std::string_view BoundedText(std::string_view text, size_t maxBytes);

// Copies BoundedText into target, reusing the target's storage so that a
// sampler refreshing a text every tick does not allocate.
void AssignBoundedText(std::string& target, std::string_view text, size_t maxBytes);

}  // namespace ostrel
