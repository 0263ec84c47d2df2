#include "platform/linux/iconv_text_codec.h"

#include <gtest/gtest.h>

#include "base/utf8_text.h"

namespace ostrel::test {
namespace {

TEST(IconvTextCodec, ConvertsShiftJis) {
    const struct {
        std::string shiftJis;
        std::string utf8;
    } cases[] = {
        {"plain", "plain"},
        {"\x93\xFA\x96\x7B\x8C\xEA", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},  // 日本語
        {"\xB1\xB2", "\xEF\xBD\xB1\xEF\xBD\xB2"},                              // ｱｲ
        {"C:\\skin", "C:\\skin"},
        {"\x81\xA9", "\xE2\x86\x90"},                                          // ←
        {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},                                    // no such byte
        {"a\x93", "a\xEF\xBF\xBD"},                                            // cut short
        {"", ""},
    };
    IconvTextCodec codec;
    for (const auto& c : cases) EXPECT_EQ(codec.ShiftJisToUtf8(c.shiftJis), c.utf8) << c.shiftJis;
}

TEST(IconvTextCodec, GarbageBecomesValidUtf8) {
    std::string garbage;
    for (int i = 0; i < 70000; ++i) garbage += static_cast<char>((i * 7919 + 13) & 0xFF);
    IconvTextCodec codec;
    const std::string out = codec.ShiftJisToUtf8(garbage);
    EXPECT_TRUE(IsValidUtf8(out));
    EXPECT_GE(out.size(), garbage.size() / 2);
}

}  // namespace
}  // namespace ostrel::test
