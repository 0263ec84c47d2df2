/*
 * Checks three UTF-8 helpers against tables of byte strings: the length of the character at an
 * offset, a prefix cut to a byte limit, and strict validation. The first two take malformed bytes
 * as well and step over them one byte at a time, whereas the validator rejects the whole string.
 */
#include "base/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel {
namespace {

TEST(Utf8CharLengthAt, CountsWholeSequencesOnly) {
    // A lead byte whose sequence is cut short, broken or overlong counts as 1, so a caller
    // stepping by the result still moves on. The "\xE6" "a" "\x97" literal is split because a hex
    // escape takes in every hex digit after it, and "a" is one.
    const std::vector<std::pair<std::string, size_t>> cases = {{"a", 1},
                                                               {"\xC3\xA9", 2},
                                                               {"日", 3},
                                                               {"\xF0\x9F\x98\x80", 4},
                                                               {"\xE6\x97", 1},
                                                               {"\x80", 1},
                                                               {"\xC0\x80", 1},
                                                               {"\xE6"
                                                                "a"
                                                                "\x97",
                                                                1},
                                                               {"\xFF", 1}};
    for (const auto& [text, length] : cases) EXPECT_EQ(Utf8CharLengthAt(text, 0), length) << text;
}

TEST(Utf8Prefix, CutsOnCharacterBoundaries) {
    struct Case {
        std::string text;
        size_t maxBytes;
        std::string expected;
    };
    // Each of the two Japanese characters takes 3 bytes: with a limit of 5 the second would end at
    // byte 6, so only the first stays. In the malformed case the two stray bytes count 1 each,
    // which leaves room for the "a".
    const std::vector<Case> cases = {{"abc", 2, "ab"},
                                     {"abc", 3, "abc"},
                                     {"abc", 0, ""},
                                     {"日本", 6, "日本"},
                                     {"日本", 5, "日"},
                                     {"日本", 3, "日"},
                                     {"日本", 2, ""},
                                     {"a日", 3, "a"},
                                     {"\xE6\x97"
                                      "ab",
                                      3,
                                      "\xE6\x97"
                                      "a"},
                                     {"", 4, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8Prefix(c.text, c.maxBytes), c.expected) << c.text << " " << c.maxBytes;
    }
}

TEST(IsValidUtf8, AcceptsOnlyStrictUtf8) {
    // The string with a NUL inside needs its length given, or the constructor would stop at the
    // "a". The surrogate case encodes U+D800, and the one above the range U+110000, the first
    // value past the end.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"plain ascii", true},
        {"\xC3\xA9", true},
        {"日本", true},
        {"\xF0\x9F\x98\x80", true},
        {std::string("a\0b", 3), true},
        {"\xC0\xAF", false},          // overlong '/'
        {"\xE0\x80\xAF", false},      // overlong in three bytes
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xE6\x97", false},          // cut short
        {"\x80", false},              // stray continuation
        {"\x93\xFA\x96\x7B", false},  // Shift_JIS
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(IsValidUtf8(text), valid) << text;
}

}  // namespace
}  // namespace ostrel
