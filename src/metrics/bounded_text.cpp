#include "metrics/bounded_text.h"

namespace ostrel {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string_view BoundedText(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t end = maxBytes;
    // Step back over the continuation bytes of a sequence that the limit cuts.
    while (end > 0 && IsContinuationByte(text[end])) --end;
    return text.substr(0, end);
}

void AssignBoundedText(std::string& target, std::string_view text, size_t maxBytes) {
    const std::string_view bounded = BoundedText(text, maxBytes);
    target.assign(bounded.data(), bounded.size());
}

}  // namespace ostrel
