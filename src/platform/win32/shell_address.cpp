/*
 * Turns a written link into a wide string for the shell. AddressToOpen decides first whether the
 * address may be opened; the loop then checks it byte by byte, escaping bytes beyond ASCII and
 * refusing the whole address at the first character that does not fit.
 */
#include "platform/win32/shell_address.h"

#include "platform/openable_address.h"

namespace ostrel {
namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Unreserved, reserved and the escape character of RFC 3986.
bool IsUrlCharacter(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    constexpr std::string_view kOthers = "-._~:/?#[]@!$&'()*+,;=%";
    return kOthers.find(c) != std::string_view::npos;
}

}  // namespace

std::wstring ShellAddressToOpen(std::string_view written) {
    const std::string address = AddressToOpen(written);
    if (address.empty()) return {};
    constexpr char kHex[] = "0123456789ABCDEF";
    std::wstring wide;
    wide.reserve(address.size());
    for (std::size_t i = 0; i < address.size(); ++i) {
        // The value must be unsigned: where char is signed, a byte such as 0xC3 would be negative
        // and miss the test below. The two UTF-8 bytes C3 A9 become "%C3%A9".
        const auto byte = static_cast<unsigned char>(address[i]);
        if (byte >= 0x80) {
            wide += L'%';
            wide += static_cast<wchar_t>(kHex[byte >> 4]);
            wide += static_cast<wchar_t>(kHex[byte & 15]);
            continue;
        }
        const char c = address[i];
        if (!IsUrlCharacter(c)) return {};
        // The length is tested first so that both digits can be read. "%20" passes, while "100%"
        // and "%4" at the end are refused.
        if (c == '%' && (i + 2 >= address.size() || !IsHexDigit(address[i + 1]) ||
                         !IsHexDigit(address[i + 2]))) {
            return {};
        }
        wide += static_cast<wchar_t>(c);
    }
    return wide;
}

}  // namespace ostrel
