/*
 * Holds Shift_JIS conversions with their expected UTF-8 and runs a TextCodec over them, over a
 * fixture of all characters and over made-up bytes. The first two demand exact output, replacement
 * characters included; the last asks only for valid UTF-8 of a plausible length. Lines and Hex
 * serve the failure messages, which show bytes because the text itself may be unreadable.
 */
#include "support/shift_jis_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

#include "base/utf8_text.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

// The views point into text, which must outlive them. A final line end adds no empty line: "a\n"
// gives one line.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string Hex(std::string_view bytes) {
    std::string out;
    // Two digits, a space and the terminating zero. Without the unsigned cast below, a byte such
    // as 0x93 could be widened as a negative number and print as FFFFFF93.
    char byte[4];
    for (const char c : bytes) {
        std::snprintf(byte, sizeof byte, "%02X ", static_cast<unsigned char>(c));
        out += byte;
    }
    return out;
}

}  // namespace

// Literals such as "a\xFF" "b" are split because a hex escape takes in all hex digits after it,
// and b is one.
const std::vector<ShiftJisCase>& ShiftJisCases() {
    static const std::vector<ShiftJisCase> cases = {
        {"plain", "plain"},
        {"", ""},
        {"\x93\xFA\x96\x7B\x8C\xEA", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},  // 日本語
        {"\xB1\xB2", "\xEF\xBD\xB1\xEF\xBD\xB2"},                              // ｱｲ
        {"C:\\skin~", "C:\\skin~"},  // 0x5C and 0x7E stay ASCII
        {"\x81\xA9", "\xE2\x86\x90"},  // ←
        {"\x81\x5F\x81\x60", "\xEF\xBC\xBC\xEF\xBD\x9E"},  // ＼～ (the Windows table)
        {"\x87\x40", "\xE2\x91\xA0"},  // ① (NEC extension)
        {"\xFA\x40", "\xE2\x85\xB0"},  // ⅰ (IBM extension)
        {"\x82\xB1\x82\xF1 - \x83\x70\x83\x50\x83\x62\x83\x67",
         "\xE3\x81\x93\xE3\x82\x93 - \xE3\x83\x91\xE3\x82\xB1\xE3\x83\x83\xE3\x83\x88"},
        {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},      // no such byte
        {"a\x80\xA0" "b", "a\xEF\xBF\xBD\xEF\xBF\xBD" "b"},
        {"a\x93", "a\xEF\xBF\xBD"},              // cut short
        {"\x85\x40x", "\xEF\xBF\xBD@x"},          // a pair with no character: only the lead is lost
        {"\x82\n\x82\xA0", "\xEF\xBF\xBD\n\xE3\x81\x82"},  // a line end is never a trail byte
    };
    return cases;
}

void ExpectAllCharactersAsStored(const TextCodec& codec) {
    const std::string shiftJis = ReadWholeFile(FixturePath("shift_jis/all_characters.sjis"));
    const std::string stored = ReadWholeFile(FixturePath("shift_jis/all_characters.utf8"));
    ASSERT_FALSE(shiftJis.empty());
    ASSERT_FALSE(stored.empty());
    const std::string converted = codec.ShiftJisToUtf8(shiftJis);
    const std::vector<std::string_view> input = Lines(shiftJis);
    const std::vector<std::string_view> got = Lines(converted);
    const std::vector<std::string_view> want = Lines(stored);
    // Equal counts keep the indexing below in range and each line beside its counterpart.
    ASSERT_EQ(got.size(), want.size());
    ASSERT_EQ(input.size(), want.size());
    int mismatches = 0;
    // Stops after 20 reports, so a codec with a wrong table does not flood the log. The whole-text
    // comparison at the end still covers the rest, and a lost final line end, which Lines does not
    // show.
    for (std::size_t i = 0; i < want.size() && mismatches < 20; ++i) {
        if (got[i] == want[i]) continue;
        ++mismatches;
        ADD_FAILURE() << "line " << i + 1 << ": " << Hex(input[i]) << "gave " << Hex(got[i])
                      << "instead of " << Hex(want[i]);
    }
    EXPECT_EQ(converted, stored);
}

void ExpectShiftJisCases(const TextCodec& codec) {
    for (const ShiftJisCase& c : ShiftJisCases()) {
        EXPECT_EQ(codec.ShiftJisToUtf8(c.shiftJis), c.utf8) << Hex(c.shiftJis);
    }
}

void ExpectGarbageBecomesValidUtf8(const TextCodec& codec) {
    std::string garbage;
    // The factor is odd, so every 256 steps go through all byte values, and the sequence is the
    // same on each run: 13, 252, 235 and so on.
    for (int i = 0; i < 70000; ++i) garbage += static_cast<char>((i * 7919 + 13) & 0xFF);
    const std::string out = codec.ShiftJisToUtf8(garbage);
    EXPECT_TRUE(IsValidUtf8(out));
    // Even if each pair of bytes became a single one, 35000 would remain; less means input was
    // dropped.
    EXPECT_GE(out.size(), garbage.size() / 2);
}

}  // namespace ostrel::test
