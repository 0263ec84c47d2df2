#include "platform/qt/x11_display_name.h"

namespace ostrel {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace

std::string CanonicalX11Display(std::string_view display) {
    // The last ':' parts host from number: a host may be an IPv6 address, and a
    // socket path given as the host (as some systems do) may hold ':' itself.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos) return std::string(display);
    std::string_view host = display.substr(0, colon);
    std::string_view rest = display.substr(colon + 1);
    std::size_t digits = 0;
    while (digits < rest.size() && IsDigit(rest[digits])) ++digits;
    if (digits == 0) return std::string(display);
    // After the number only a screen may follow.
    const std::string_view screen = rest.substr(digits);
    if (!screen.empty() && screen[0] != '.') return std::string(display);
    std::string_view number = rest.substr(0, digits);
    while (number.size() > 1 && number[0] == '0') number.remove_prefix(1);

    // "unix/", "tcp/" and the like name the transport, not the server; a socket
    // path given as the host begins with '/' and stays whole.
    const std::size_t slash = host.find('/');
    if (slash != std::string_view::npos && slash > 0) {
        const bool local = host.substr(0, slash) == "unix";
        host.remove_prefix(slash + 1);
        if (local && host.empty()) host = "unix";
    }
    std::string canonical = host == "unix" ? std::string() : LowerCase(host);
    return canonical.append(":").append(number);
}

}  // namespace ostrel
