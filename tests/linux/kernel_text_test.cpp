/*
 * Takes kernel text apart into lines, blank-separated fields and numbers. The splitters shorten
 * the view they are given, so calling again with the same view yields the next piece. The one-pass
 * number reader is held against the split-then-parse pair step by step.
 */
#include "platform/linux/kernel_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel::test {
namespace {

TEST(KernelText, ParsesWholeDecimalFieldsOnly) {
    const struct {
        std::string_view field;
        bool ok;
        uint64_t value;
    } cases[] = {{"0", true, 0},      {"18446744073709551615", true, UINT64_MAX},
                 {"18446744073709551616", false, 0}, {"-1", false, 0},
                 {"12kB", false, 0},  {"", false, 0},
                 {" 7", false, 0},    {"+7", false, 0}};
    for (const auto& c : cases) {
        // On failure just the return value is checked. The largest 64-bit number passes and one
        // more fails, so overflow is refused, not wrapped.
        uint64_t value = 99;
        EXPECT_EQ(ParseUnsigned(c.field, value), c.ok) << c.field;
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
    int64_t signedValue = 0;
    EXPECT_TRUE(ParseSigned("-1", signedValue));
    EXPECT_EQ(signedValue, -1);
}

// The one-pass reader takes the same fields and numbers as a field split and
// a whole-field parse, and tells the end of the text from a bad field.
TEST(KernelText, NextUnsignedReadsAsFieldAndParse) {
    const std::string_view texts[] = {
        "cpu0 1 22 333\n",     "  18446744073709551615\t7",  "18446744073709551616 8",
        "12kB 3",              "-1 4",                       "+7",
        "\t\n ",                "",                           "99999999999999999999999 1",
        "0 00 007 1x 2",       "5\r\n6"};
    for (const std::string_view original : texts) {
        std::string_view split = original;
        std::string_view onePass = original;
        // The longest text has five fields, so eight rounds also read past the end, where the
        // answer must stay 0.
        for (int field = 0; field < 8; ++field) {
            const std::string_view token = NextField(split);
            uint64_t expected = 0;
            const int wanted = token.empty() ? 0 : ParseUnsigned(token, expected) ? 1 : -1;
            uint64_t value = 12345;
            ASSERT_EQ(NextUnsigned(onePass, value), wanted) << original << " field " << field;
            // The output keeps its 12345 unless a number was read.
            EXPECT_EQ(value, wanted == 1 ? expected : 12345u) << original << " field " << field;
            // Equal lengths show that a bad field is consumed whole: "12kB 3" gives -1, then 3.
            EXPECT_EQ(onePass.size(), split.size()) << original << " field " << field;
        }
    }
}

TEST(KernelText, SplitsLinesAndFields) {
    std::string_view text = "cpu  1 2\n\nintr 3";
    std::vector<std::string> lines;
    std::string_view line;
    while (NextLine(text, line)) lines.emplace_back(line);
    // An empty line counts as a line, and the last one needs no newline.
    EXPECT_EQ(lines, (std::vector<std::string>{"cpu  1 2", "", "intr 3"}));

    std::string_view fields = "  a\tbb  c\n";
    EXPECT_EQ(NextField(fields), "a");
    EXPECT_EQ(NextField(fields), "bb");
    EXPECT_EQ(NextField(fields), "c");
    EXPECT_EQ(NextField(fields), "");
    EXPECT_EQ(TrimBlanks(" \tup\n"), "up");
    EXPECT_EQ(TrimBlanks("\n"), "");
}

}  // namespace
}  // namespace ostrel::test
