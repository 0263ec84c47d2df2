#include "render/text_shortening.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utf8_text.h"

namespace ostrel {
namespace {

// Ten pixels per character, counting whole UTF-8 characters.
int TenPerCharacter(std::string_view text) {
    int chars = 0;
    for (size_t pos = 0; pos < text.size(); pos += Utf8CharLengthAt(text, pos)) ++chars;
    return chars * 10;
}

struct ShortenCase {
    std::string text;
    int limit;
    std::vector<std::string> measured;  // every text measured, in order; the last is drawn
};

TEST(ShortenToWidth, FollowsTheShorteningSteps) {
    const std::vector<ShortenCase> cases = {
        {"ABCDEFGH", 55, {"ABCDEFGH", "ABCD...", "ABC...", "AB..."}},
        {"ABCDEFGH", 10, {"ABCDEFGH", "ABCD...", "ABC...", "AB..."}},
        {"ABCDEFGH", 70, {"ABCDEFGH", "ABCD..."}},
        {"ABCDEFGH", 80, {"ABCDEFGH"}},
        {"ABCDEFGH", 0, {"ABCDEFGH"}},
        {"ABCDE", 10, {"ABCDE"}},
        {"ABCD", 30, {"ABCD", "..."}},
        {"ABCD", 20, {"ABCD", "..."}},
        {"ABC", 10, {"ABC"}},
        {"A", 5, {"A"}},
        {"日本語のテキスト表示",
         60,
         {"日本語のテキスト表示", "日本語のテキ...", "日本語のテ...", "日本語の...", "日本語..."}},
        {"日本語の文字", 10, {"日本語の文字", "日本..."}},
    };
    for (const ShortenCase& c : cases) {
        std::vector<std::string> measured;
        const FittedText fitted = ShortenToWidth(c.text, c.limit, [&](std::string_view t) {
            measured.emplace_back(t);
            return TenPerCharacter(t);
        });
        EXPECT_EQ(measured, c.measured) << c.text << " " << c.limit;
        EXPECT_EQ(fitted.text, c.measured.back()) << c.text;
        EXPECT_EQ(fitted.width, TenPerCharacter(c.measured.back())) << c.text;
    }
}

TEST(ShortenToWidth, StopsOnTextsTooShortForTheEllipsis) {
    // A measure that never fits must still end without reading past the text.
    for (const std::string text : {"", "A", "AB", "日本", "ABCD"}) {
        int calls = 0;
        const FittedText fitted = ShortenToWidth(text, 1, [&](std::string_view) {
            ++calls;
            return 1000;
        });
        EXPECT_LE(fitted.text.size(), text.size()) << text;
        EXPECT_LE(calls, 2) << text;
    }
}

}  // namespace
}  // namespace ostrel
