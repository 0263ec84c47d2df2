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

bool IsHostLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "host.name" or "host.name:port": dot-separated labels of letters, digits and
// hyphens, at least two, the last one a top-level name of two letters or more.
bool IsHostName(std::string_view host) {
    const std::size_t colon = host.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view port = host.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port) {
            if (c < '0' || c > '9') return false;
        }
        host = host.substr(0, colon);
    }
    int labels = 0;
    std::string_view last;
    while (true) {
        const std::size_t dot = host.find('.');
        const std::string_view label = host.substr(0, dot);
        if (label.empty() || label.front() == '-' || label.back() == '-') return false;
        for (char c : label) {
            if (!IsHostLetter(c)) return false;
        }
        ++labels;
        last = label;
        if (dot == std::string_view::npos) break;
        host.remove_prefix(dot + 1);
    }
    if (labels < 2 || last.size() < 2) return false;
    for (char c : last) {
        if (!IsAsciiLetter(c)) return false;
    }
    return true;
}

// An address without a scheme whose first part names a web host.
bool IsBareWebAddress(std::string_view address) {
    const std::size_t end = address.find_first_of("/?#");
    return IsHostName(address.substr(0, end)) &&
           address.find_first_of(" \\") == std::string_view::npos;
}

}  // namespace

std::string AddressToOpen(std::string_view written) {
    if (IsOpenableAddress(written)) return std::string(written);
    if (HasControlCharacter(written) || !IsBareWebAddress(written)) return {};
    return "http://" + std::string(written);
}

bool IsOpenableAddress(std::string_view address) {
    if (HasControlCharacter(address)) return false;
    constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "mailto:"};
    for (std::string_view scheme : kSchemes) {
        if (StartsWithNoCase(address, scheme) && address.size() > scheme.size()) return true;
    }
    return false;
}

}  // namespace ostrel
