/*
 * Cuts a text down to a pixel width, one character at a time, with an ellipsis at its end.
 * ShortenToWidth splits the text into whole UTF-8 characters, so a cut never falls inside one as
 * Utf8CharLengthAt delimits them, and joins and measures a new candidate each round.
 */
#include "render/text_shortening.h"

#include <vector>

#include "base/utf8_text.h"

namespace ostrel {
namespace {

constexpr size_t kShortestShortened = 4;
constexpr size_t kEllipsisLength = 3;

// The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> SplitCharacters(std::string_view text) {
    std::vector<std::string_view> chars;
    for (size_t pos = 0; pos < text.size();) {
        const size_t length = Utf8CharLengthAt(text, pos);
        chars.push_back(text.substr(pos, length));
        pos += length;
    }
    return chars;
}

std::string Join(const std::vector<std::string_view>& chars) {
    std::string text;
    for (std::string_view c : chars) text += c;
    return text;
}

}  // namespace

FittedText ShortenToWidth(std::string_view text, int limit, const TextWidthMeasure& measure) {
    FittedText fitted{std::string(text), measure(text)};
    // A text that fits costs one measurement and is never split.
    if (limit <= 0 || fitted.width <= limit) return fitted;
    std::vector<std::string_view> chars = SplitCharacters(text);
    for (;;) {
        // Too short to drop a character and still hold the ellipsis.
        if (chars.size() <= kEllipsisLength) return fitted;
        chars.pop_back();
        // Tested after the drop, so "abcdefgh" is tried as "abcd...", "abc..." and "ab...", and
        // the last is returned even if it is still too wide.
        if (chars.size() == kShortestShortened) return fitted;
        // From the second round on, the drop above and this cut remove the old dots and one real
        // character.
        chars.resize(chars.size() - kEllipsisLength);
        chars.insert(chars.end(), kEllipsisLength, std::string_view("."));
        fitted.text = Join(chars);
        fitted.width = measure(fitted.text);
        if (fitted.width <= limit) return fitted;
    }
}

}  // namespace ostrel
