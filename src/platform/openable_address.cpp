#include "platform/openable_address.h"

#include <array>

namespace ostrel {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool HasControlCharacter(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    }
    return false;
}

}  // namespace

bool IsOpenableAddress(std::string_view address) {
    if (HasControlCharacter(address)) return false;
    constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "mailto:"};
    for (std::string_view scheme : kSchemes) {
        if (StartsWithNoCase(address, scheme) && address.size() > scheme.size()) return true;
    }
    return false;
}

}  // namespace ostrel
