#include "metrics/format_text.h"

#include "base/utf8_text.h"

namespace ostrel {
namespace {

constexpr std::string_view kTextToken = "{@}";

}  // namespace

std::string FormatText(std::string_view format, std::string_view text) {
    std::string out;
    bool literalsFull = false;
    size_t pos = 0;
    while (pos < format.size()) {
        if (format.substr(pos, kTextToken.size()) == kTextToken) {
            out += text;
            pos += kTextToken.size();
            continue;
        }
        // Literals stop at the first whole character that no longer fits, so the
        // limit never leaves half of one behind.
        const size_t length = Utf8CharLengthAt(format, pos);
        literalsFull = literalsFull || out.size() + length > kFormatTextLimit;
        if (!literalsFull) out += format.substr(pos, length);
        pos += length;
    }
    return out;
}

int CheckTextFormat(std::string_view format) {
    return format == kTextToken || format == "@" ? 1 : 0;
}

}  // namespace ostrel
