#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace ostrel {

// Width of a text in whole pixels as it would be drawn.
using TextWidthMeasure = std::function<int(std::string_view)>;

struct FittedText {
    std::string text;
    int width = 0;  // the measured width of `text`
};

// Shortens a text that is wider than `limit` (0: no limit) by whole UTF-8
// characters: drop the last character and end the text with "...", measuring
// each try, until it fits. It stops at four characters, or when too few are
// left for the ellipsis, and then gives the last text it measured.
FittedText ShortenToWidth(std::string_view text, int limit, const TextWidthMeasure& measure);

}  // namespace ostrel
