#include "platform/openable_address.h"

#include <array>
#include <string>

namespace ostrel {
namespace {

// Only text is lowered, so prefix must be given in lower case.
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
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and
        // would count as control characters.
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
        // The empty test also refuses doubled, leading and trailing dots, since each leaves an
        // empty label.
        if (label.empty() || label.front() == '-' || label.back() == '-') return false;
        for (char c : label) {
            if (!IsHostLetter(c)) return false;
        }
        ++labels;
        last = label;
        if (dot == std::string_view::npos) break;
        host.remove_prefix(dot + 1);
    }
    // "localhost" fails with one label, and "file.7z" fails below because its last label has a
    // digit.
    if (labels < 2 || last.size() < 2) return false;
    for (char c : last) {
        if (!IsAsciiLetter(c)) return false;
    }
    return true;
}

// An address without a scheme whose first part names a web host.
bool IsBareWebAddress(std::string_view address) {
    const std::size_t end = address.find_first_of("/?#");
    // The host ends at the first '/', '?' or '#', but spaces and backslashes are refused anywhere
    // in the address.
    return IsHostName(address.substr(0, end)) &&
           address.find_first_of(" \\") == std::string_view::npos;
}

constexpr std::string_view kMailScheme = "mailto:";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Needs two characters after the '%', so "%41" becomes "A" while "%4" and "%zz" are copied
        // as written. Decoding is done once: "%2541" gives "%41".
        const int high = i + 2 < text.size() && text[i] == '%' ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The field's name as a mail program reads it: percent-decoded, any case.
std::string FieldName(std::string_view field) {
    std::string name = PercentDecoded(field.substr(0, field.find('=')));
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

// The address must already start with the mail scheme, in any case, because its length is cut off
// unchecked.
std::string ReducedMailAddress(std::string_view address) {
    const std::string_view rest = address.substr(kMailScheme.size());
    const size_t question = rest.find('?');
    const std::string_view recipients = rest.substr(0, question);
    const std::string decoded = PercentDecoded(recipients);
    // An encoded '?' or '&' among the recipients could start further fields once decoded, past the
    // filter below, so the whole address is refused.
    if (decoded.find_first_of("?&") != std::string::npos || HasControlCharacter(decoded)) return {};
    std::string reduced = std::string(address.substr(0, kMailScheme.size())).append(recipients);
    if (question == std::string_view::npos) return reduced;
    std::string_view fields = rest.substr(question + 1);
    bool subject = false;
    bool body = false;
    char separator = '?';
    while (!fields.empty()) {
        const size_t amp = fields.find('&');
        const std::string_view field = fields.substr(0, amp);
        fields = amp == std::string_view::npos ? std::string_view() : fields.substr(amp + 1);
        const std::string name = FieldName(field);
        // For any other name this refers to body, but the name test below skips such a field
        // before seen is read or written.
        bool& seen = name == "subject" ? subject : body;
        if ((name != "subject" && name != "body") || seen ||
            field.find('=') == std::string_view::npos) {
            continue;
        }
        seen = true;
        // The field is copied in its written, still encoded form; the decoded name serves only the
        // comparison. "?cc=x&Subject=Hi&body=Yo" becomes "?Subject=Hi&body=Yo".
        reduced.append(1, separator).append(field);
        separator = '&';
    }
    return reduced;
}

}  // namespace

std::string AddressToOpen(std::string_view written) {
    if (IsOpenableAddress(written)) {
        if (!StartsWithNoCase(written, kMailScheme)) return std::string(written);
        std::string reduced = ReducedMailAddress(written);
        // "mailto:?cc=x" is reduced to the bare scheme, which leaves nothing to open.
        return reduced.size() > kMailScheme.size() ? reduced : std::string();
    }
    if (HasControlCharacter(written) || !IsBareWebAddress(written)) return {};
    return "http://" + std::string(written);
}

bool IsOpenableAddress(std::string_view address) {
    if (HasControlCharacter(address)) return false;
    constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "mailto:"};
    for (std::string_view scheme : kSchemes) {
        // A scheme with nothing after it does not count as openable.
        if (StartsWithNoCase(address, scheme) && address.size() > scheme.size()) return true;
    }
    return false;
}

}  // namespace ostrel
