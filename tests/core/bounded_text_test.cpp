/*
 * Checks that cutting text to a byte limit keeps whole UTF-8 characters, so a result may be
 * shorter than the limit, and that the returning and the assigning form agree on each row.
 */
#include "metrics/bounded_text.h"

#include <gtest/gtest.h>

namespace ostrel::test {
namespace {

TEST(BoundedText, CutsAtByteLimitWithoutSplittingCharacters) {
    const struct {
        std::string_view text;
        size_t limit;
        std::string_view expected;
    } cases[] = {
        {"abcdef", 4, "abcd"},
        {"abc", 4, "abc"},
        {"ab\xE3\x81\x82", 3, "ab"},              // three-byte character cut after its lead
        {"ab\xE3\x81\x82", 4, "ab"},              // and after its second byte
        {"ab\xE3\x81\x82", 5, "ab\xE3\x81\x82"},  // exactly fits
        {"\xC3\xA9\xC3\xA9", 3, "\xC3\xA9"},
        {"", 0, ""},
        {"x", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoundedText(c.text, c.limit), c.expected) << c.text << " / " << c.limit;
        // Starts non-empty, so a row that expects "" also proves the old content is replaced.
        std::string target = "previous";
        AssignBoundedText(target, c.text, c.limit);
        EXPECT_EQ(target, c.expected);
    }
}

}  // namespace
}  // namespace ostrel::test
