/*
 * Checks the way from a text file to the text on display. ReadTextFile loads the bytes up to a
 * size limit, then DescriptionText decodes them as UTF-8 or Shift_JIS, unifies the line ends and
 * stops at a zero byte.
 */
#include "dialogs/description_text.h"

#include <gtest/gtest.h>

#include "fakes/fake_file_system.h"
#include "fakes/fake_text_codec.h"

namespace ostrel {
namespace {

// Letters that change with the position reveal a shifted or wrongly cut read, which a run of one
// character would hide.
std::string Numbered(size_t size) {
    std::string text(size, ' ');
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

TEST(DescriptionText, ReadsAllOfTwentyThousandBytesAndOneLessOfAnythingLonger) {
    struct Case {
        size_t fileSize;
        size_t shown;
    } cases[] = {{0, 0}, {19999, 19999}, {20000, 20000}, {20001, 19999}, {25000, 19999}};
    for (const Case& c : cases) {
        test::FakeFileSystem files;
        files.files["/s/readme.txt"] = Numbered(c.fileSize);
        // The old content must be replaced in each case, even by an empty file or a failed read.
        std::string bytes = "left over";
        EXPECT_EQ(ReadTextFile(files, "/s/readme.txt", bytes), 1) << c.fileSize;
        EXPECT_EQ(bytes, Numbered(c.shown)) << c.fileSize;
    }
    test::FakeFileSystem none;
    std::string bytes = "left over";
    EXPECT_EQ(ReadTextFile(none, "/s/missing.txt", bytes), 0);
    EXPECT_EQ(bytes, "");
}

// CR LF counts as one break, but LF before CR LF as two. The zero byte case passes its length, 11,
// because a plain literal would end at the zero.
TEST(DescriptionText, BreaksLinesAtCrLfLfAndCrAndEndsAtAZeroByte) {
    struct Case {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"one\r\ntwo", "one\ntwo"},
        {"one\ntwo\nthree", "one\ntwo\nthree"},
        {"one\rtwo", "one\ntwo"},
        {"a\r\n\r\nb\r", "a\n\nb\n"},
        {"a\n\r\nb\r\rc", "a\n\nb\n\nc"},
        // Unix line ends in a Shift_JIS file.
        {"\x82\xA0\n\x93\xFA", "あ\n日"},
        {std::string("seen\0unseen", 11), "seen"},
        {"日本語\r\n", "日本語\n"},
        // A character the size limit cut in two is left out, the rest stays UTF-8.
        {"ab\xE6\x97", "ab"},
        {"ab\xF0\x9F\x98", "ab"},
        // Not UTF-8: Shift_JIS.
        {"\x82\xA0\r\n\x93\xFA\x96\x7B", "あ\n日本"},
        // UTF-8 with one stray byte stays UTF-8.
        {"日本語の説明\n\x81です", "日本語の説明\n\uFFFDです"},
    };
    for (const Case& c : cases) {
        test::FakeTextCodec codec;
        EXPECT_EQ(DescriptionText(c.bytes, codec), c.shown) << c.shown;
    }
}

}  // namespace
}  // namespace ostrel
