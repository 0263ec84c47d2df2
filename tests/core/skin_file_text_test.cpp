/*
 * Checks how the bytes of a skin text file are judged to be UTF-8 or Shift_JIS and then turned
 * into UTF-8 text. The tests go from detection alone, through decoding, to reading a whole file,
 * where line ends are joined as well. Fixture files supply real text, and the fakes stand in for
 * the disk and the converter.
 */
#include "skin/skin_file_text.h"

#include <gtest/gtest.h>

#include <string>

#include "fakes/fake_file_system.h"
#include "fakes/fake_text_codec.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

std::string Fixture(const std::string& name) {
    return ReadWholeFile(FixturePath("skin_text/" + name));
}

// Bytes put in at a few places, as an editor that saved one character in the
// wrong encoding leaves them.
std::string WithStrayBytes(std::string text, int count) {
    for (int i = 0; i < count; ++i) {
        // Insert after a line end, never inside a character.
        std::size_t at = 0;
        for (int line = 0; line <= i; ++line) at = text.find('\n', at) + 1;
        text.insert(at, "\x81");
    }
    return text;
}

// A few bad bytes do not turn a UTF-8 text into Shift_JIS, but a single high byte in plain ASCII
// does. The katakana row holds pairs such as C3 BD that are valid UTF-8 on their own, so meeting
// some valid characters must not settle the answer.
TEST(DetectSkinTextEncoding, LooksAtTheWholeFile) {
    const std::string utf8 = Fixture("description-utf8.txt");
    const std::string sjis = Fixture("description-sjis.txt");
    const struct {
        const char* what;
        std::string bytes;
        SkinTextEncoding expected;
    } cases[] = {
        {"utf-8 file", utf8, SkinTextEncoding::Utf8},
        {"utf-8 file with a mark", "\xEF\xBB\xBF" + utf8, SkinTextEncoding::Utf8},
        {"utf-8 file with one stray byte", WithStrayBytes(utf8, 1), SkinTextEncoding::Utf8},
        {"utf-8 file with three stray bytes", WithStrayBytes(utf8, 3), SkinTextEncoding::Utf8},
        {"shift_jis file", sjis, SkinTextEncoding::ShiftJis},
        {"shift_jis file, first line", sjis.substr(0, sjis.find('\n')), SkinTextEncoding::ShiftJis},
        {"half-width katakana", "\xC3\xBD\xC4\xBD\xB7\xDD\xC3\xBD\xC4", SkinTextEncoding::ShiftJis},
        {"ascii", "[Information]\nSkinName=Blue\n", SkinTextEncoding::Utf8},
        {"ascii and one high byte", "SkinName=Caf\xE9\n", SkinTextEncoding::ShiftJis},
        {"empty", "", SkinTextEncoding::Utf8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DetectSkinTextEncoding(c.bytes), c.expected) << c.what;
    }
}

TEST(DecodeSkinText, KeepsAUtf8FileWithAStrayByteAndConvertsShiftJis) {
    const FakeTextCodec codec;
    // Starts as the opposite of the first expected value, so the check proves that the call wrote
    // it.
    SkinTextEncoding encoding = SkinTextEncoding::ShiftJis;
    EXPECT_EQ(DecodeSkinText("\xEF\xBB\xBF日本日本\x81語", codec, encoding), "日本日本\uFFFD語");
    EXPECT_EQ(encoding, SkinTextEncoding::Utf8);
    EXPECT_EQ(DecodeSkinText("\x93\xFA\x96\x7B\r\n", codec, encoding), "日本\r\n");
    EXPECT_EQ(encoding, SkinTextEncoding::ShiftJis);
    // Two texts were decoded but only one needed the converter; UTF-8 input is repaired without
    // it.
    EXPECT_EQ(codec.conversions, 1);
    EXPECT_EQ(SkinTextEncodingName(SkinTextEncoding::Utf8), "UTF-8");
    EXPECT_EQ(SkinTextEncodingName(SkinTextEncoding::ShiftJis), "Shift_JIS");
}

TEST(ReadSkinFileText, SaysWhichEncodingItReadAndJoinsCrLf) {
    FakeFileSystem files;
    const FakeTextCodec codec;
    files.files["/s/a.ini"] = "[A]\r\nk=\x93\xFA\r\n";
    files.files["/s/b.ini"] = "[A]\r\nk=日本\r\n";
    std::string text;
    SkinTextEncoding encoding = SkinTextEncoding::Utf8;
    EXPECT_EQ(ReadSkinFileText(files, codec, "/s/a.ini", 1000, text, &encoding), 1);
    // Unlike DecodeSkinText, which leaves "\r\n" alone, this call hands back bare "\n" line ends.
    EXPECT_EQ(text, "[A]\nk=日\n");
    EXPECT_EQ(encoding, SkinTextEncoding::ShiftJis);
    EXPECT_EQ(ReadSkinFileText(files, codec, "/s/b.ini", 1000, text, &encoding), 1);
    EXPECT_EQ(text, "[A]\nk=日本\n");
    EXPECT_EQ(encoding, SkinTextEncoding::Utf8);
    // A missing file is reported by the result 0 and not by an empty text.
    EXPECT_EQ(ReadSkinFileText(files, codec, "/s/none.ini", 1000, text, &encoding), 0);
}

}  // namespace
}  // namespace ostrel::test
