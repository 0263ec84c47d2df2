/*
 * Covers putting a text in place of each {@} token, and the check that accepts only the bare
 * token. Literal characters around the token are subject to a length limit, while the inserted
 * text is not.
 */
#include "metrics/format_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel {
namespace {

struct TextCase {
    std::string format;
    std::string text;
    std::string expected;
};

TEST(FormatText, ReplacesTheTextToken) {
    // One byte is left after this text, so "x" fits and "y" does not. With two bytes left, the
    // three-byte 日 is dropped whole, and the "x" behind it is not copied either.
    const std::string nearlyFull(kFormatTextLimit - 1, 'a');
    const std::string long600(600, 'b');
    const std::vector<TextCase> cases = {
        {"{@}", "192.168.0.5", "192.168.0.5"},
        {"IP: {@}!", "10.0.0.1", "IP: 10.0.0.1!"},
        {"{@}/{@}", "C", "C/C"},
        {"{@", "x", "{@"},
        {"{x}{#}", "x", "{x}{#}"},
        {"{{@}}", "x", "{x}"},
        {"ドライブ {@}", "C", "ドライブ C"},
        {"{@}", "", ""},
        // Literals stop at the limit by whole characters; the text itself is not cut.
        {"{@}xy", nearlyFull, nearlyFull + "x"},
        {"{@}日x", nearlyFull.substr(1), nearlyFull.substr(1)},
        {"{@}", long600, long600},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(FormatText(c.format, c.text), c.expected) << c.format;
    }
}

TEST(CheckTextFormat, AcceptsOnlyTheBareToken) {
    // The check also takes "@" without braces.
    const std::vector<std::string> accepted = {"{@}", "@"};
    const std::vector<std::string> rejected = {"IP {@}", "{@} ", " {@}", "{@}{@}",
                                               "",       "{@",   "@}",   "{#}"};
    for (const std::string& f : accepted) EXPECT_EQ(CheckTextFormat(f), 1) << f;
    for (const std::string& f : rejected) EXPECT_EQ(CheckTextFormat(f), 0) << f;
}

}  // namespace
}  // namespace ostrel
