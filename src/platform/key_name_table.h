#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace ostrel {

struct KeyName {
    int32_t code;           // virtual-key code
    std::string_view name;  // the key cap as hotkey texts show it
};

inline constexpr std::size_t kKeyNameCount = 75;

// The keys a hotkey can use, in the order hotkey texts are matched against them.
// The punctuation names are the key caps of the Japanese 106/109-key layout.
extern const std::array<KeyName, kKeyNameCount> KeyNameTable;

}  // namespace ostrel
