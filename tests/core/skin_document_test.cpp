/*
 * Reads skin files from memory and checks the table of sections that comes out, and the getters
 * that look values up in it. ReadFixture and ReadBytes each put one file into a fake file system
 * and parse it into a fresh document. NthSection then turns a section word into a handle, which is
 * a position in the table counted from 1, with 0 for no section. The getters take that handle and
 * a key. The cases fix the limits of the parser as well: how long names, values and line pieces
 * may be, and whether length counts bytes or characters.
 */
#include "skin/skin_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_file_system.h"
#include "fakes/fake_text_codec.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

// Copies a fixture from disk into the fake file system under a fixed name, so the reader itself
// never touches the disk. A failed read is noted as a test failure, but the document is still
// returned.
SkinDocument ReadFixture(const std::string& name) {
    FakeFileSystem files;
    FakeTextCodec codec;
    files.files["skin.ini"] = ReadWholeFile(FixturePath("skin_document/" + name));
    SkinDocument document;
    EXPECT_EQ(ReadSkinDocument(document, files, codec, "skin.ini"), 1) << name;
    return document;
}

// The caller passes the codec in so that it can read the codec's conversion count afterwards.
SkinDocument ReadBytes(const std::string& bytes, const FakeTextCodec& codec) {
    FakeFileSystem files;
    files.files["skin.ini"] = bytes;
    SkinDocument document;
    EXPECT_EQ(ReadSkinDocument(document, files, codec, "skin.ini"), 1);
    return document;
}

// Handle of the nth section (1-based) that NextSection finds for word, or 0.
int NthSection(const SkinDocument& document, const std::string& word, int nth) {
    // NextSection goes on from the cursor and leaves it on the section it found, so starting at 0
    // searches the whole table and the final cursor is itself the handle.
    int cursor = 0;
    for (int i = 0; i < nth; ++i) {
        if (!NextSection(document, word, cursor)) return 0;
    }
    return cursor;
}

// An expected empty string and nullopt are different results: the first is a key that is present
// without a value, the second a key that is not found.
struct StringCase {
    const char* fixture;
    const char* word;
    int nth;
    const char* key;
    std::optional<std::string> expected;  // nullopt: GetString gives the default
};

TEST(SkinDocument, ReadsValuesAsWritten) {
    std::string digits;
    // Builds 1234567890 over and over up to 99 characters, ending in 9. That is the longest value
    // the reader keeps, as the cut cases further down also show.
    for (int i = 1; i <= 99; ++i) digits += static_cast<char>('0' + i % 10);
    const StringCase cases[] = {
        {"values.ini", "Config", 1, "xpos", "3"},
        {"values.ini", "CONFIG", 1, "XPOS", "3"},
        {"values.ini", "config", 1, "Orphan", std::nullopt},
        {"values.ini", "Config", 1, "Margin", "12 ; left edge"},
        {"values.ini", "Config", 1, "Text", "a=b"},
        {"values.ini", "Config", 1, "Function", ""},
        {"values.ini", "Config", 1, "Long", digits},
        {"values.ini", "Config", 1, "MaskBitmap", "mask-bitmap.png"},
        {"values.ini", "Config", 1, "FontBitmap", "font-image.png"},
        {"values.ini", "Config", 1, "UnitBitmap", std::nullopt},
        {"values.ini", "Config", 1, "Commented", std::nullopt},
        {"values.ini", "Config", 1, "no equals sign here", std::nullopt},
        {"values.ini", "Config", 1, "Second", std::nullopt},
        {"values.ini", "Config", 2, "Second", "config two"},
        {"values.ini", "Config", 3, "AfterEmptyHeader", "belongs to ConfigX"},
        {"config_x.ini", "Config", 1, "Cycle", "2"},
        {"order.ini", "Config", 1, "Cycle", std::nullopt},
    };
    for (const StringCase& c : cases) {
        const SkinDocument document = ReadFixture(c.fixture);
        const int handle = NthSection(document, c.word, c.nth);
        // A null default makes an absent key distinguishable from an empty value, which comes back
        // as a non-null "".
        const char* value = GetString(document, c.key, handle, nullptr);
        SCOPED_TRACE(std::string(c.fixture) + " " + c.word + " " + c.key);
        if (c.expected) {
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value, *c.expected);
        } else {
            EXPECT_EQ(value, nullptr);
            EXPECT_STREQ(GetString(document, c.key, handle, "dflt"), "dflt");
        }
    }
}

// `fallback` is passed to GetInt and GetColor only; GetBool takes none and gives 0 for an absent
// key.
struct NumberCase {
    const char* key;
    int fallback;
    int integer;
    int color;
    int flag;
};

// A key that is present but holds no number gives 0, not the fallback of 7. A colour packs its
// first part into the lowest byte, so 1 and 2 make 1 + 2 * 256 = 513. Parts keep only their low
// byte: 256 becomes 0 and -1 becomes 255. An absent colour returns the fallback unmasked, which is
// why -1 stays -1. Numbers do not count as true for GetBool, so Margin reads as 12 but its flag is
// 0.
TEST(SkinDocument, TypedGettersAndDefaults) {
    const NumberCase cases[] = {
        {"Margin", 7, 12, 12, 0},
        {"Word", 7, 0, 0, 0},
        {"Unit", 7, 12, 12, 0},
        {"Function", 7, 0, 0, 0},
        {"Warm", 7, 255, 33023, 0},
        {"Wrapped", 7, 256, 0, 0},
        {"Negative", 7, -1, 255, 0},
        {"Blue", 7, 0, 255 * 65536, 0},
        {"Pair", 7, 1, 513, 0},
        {"Single", 7, 255, 255, 0},
        {"Visible", 7, 0, 0, 1},
        {"Hidden", 7, 0, 0, 0},
        {"Absent", 7, 7, 7, 0},
        {"Absent", -1, -1, -1, 0},
    };
    const SkinDocument document = ReadFixture("values.ini");
    const int handle = NthSection(document, "Config", 1);
    ASSERT_NE(handle, 0);
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(GetInt(document, c.key, handle, c.fallback), c.integer);
        EXPECT_EQ(GetColor(document, c.key, handle, c.fallback), c.color);
        EXPECT_EQ(GetBool(document, c.key, handle), c.flag);
    }
}

TEST(SkinDocument, HandlesOutsideTheTableNameNoSection) {
    const SkinDocument document = ReadFixture("config_x.ini");
    // With exactly one section, 2 is the first handle past the end, and 0 and -1 lie before the
    // start.
    ASSERT_EQ(document.sections.size(), 1u);
    for (const int handle : {0, -1, 2}) {
        EXPECT_EQ(FindValue(document, handle, "Cycle"), nullptr) << handle;
        EXPECT_EQ(GetInt(document, "Cycle", handle, 9), 9) << handle;
    }
    // An empty key matches nothing, even in a section that exists.
    EXPECT_EQ(FindValue(document, 1, ""), nullptr);
    ASSERT_NE(FindValue(document, 1, "cycle"), nullptr);
}

struct EnumerationCase {
    const char* fixture;
    const char* word;
    std::vector<std::string> names;
};

// A stored name is the header in capitals, then # and the section's eight-digit number in file
// order, which keeps equal headers apart. Names sort as text: # comes before digits and digits
// before letters, so LABEL# precedes LABEL10, LABEL10 precedes LABEL2, and LABELS comes last. The
// word matches as a prefix in any case, which is why Label also finds LABELS and Config finds
// CONFIGX. An empty word finds nothing.
TEST(SkinDocument, EnumeratesSectionsOfAKindInSortedOrder) {
    const EnumerationCase cases[] = {
        {"order.ini", "Label",
         {"LABEL#00000004", "LABEL#00000005", "LABEL10#00000007", "LABEL2#00000001",
          "LABELS#00000006"}},
        {"order.ini", "picture", {"PICTURE#00000002"}},
        {"order.ini", "Graph", {}},
        {"order.ini", "", {}},
        {"values.ini", "Config", {"CONFIG#00000001", "CONFIG#00000002", "CONFIGX#00000003"}},
    };
    for (const EnumerationCase& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.word);
        const SkinDocument document = ReadFixture(c.fixture);
        std::vector<std::string> found;
        int cursor = 0;
        while (NextSection(document, c.word, cursor)) {
            found.push_back(document.sections[static_cast<std::size_t>(cursor) - 1].name);
        }
        EXPECT_EQ(found, c.names);
        // A search without any match must leave the cursor at 0, the value that names no section.
        if (c.names.empty()) {
            EXPECT_EQ(cursor, 0);
        }
    }
}

// The name is cut and the number is not: LABEL and 85 X make 90 characters, and # with eight
// digits brings the total to 99. Cutting the end instead would lose the part that keeps sections
// distinct.
TEST(SkinDocument, LongSectionNamesKeepTheirNumber) {
    const FakeTextCodec codec;
    const SkinDocument document =
        ReadBytes("[a]\n[Label" + std::string(100, 'x') + "]\nk=v\n", codec);
    const int handle = NthSection(document, "Label", 1);
    ASSERT_NE(handle, 0);
    const std::string& name = document.sections[static_cast<std::size_t>(handle) - 1].name;
    EXPECT_EQ(name, "LABEL" + std::string(85, 'X') + "#00000002");
    EXPECT_STREQ(GetString(document, "k", handle, nullptr), "v");
}

// `conversions` is how often the codec is expected to have been called on to convert: 0 for text
// taken as UTF-8, 1 for a whole Shift_JIS file.
struct ByteCase {
    const char* what;
    std::string bytes;
    std::string key;
    std::string expected;
    int conversions;
};

TEST(SkinDocument, EncodingsLinePiecesAndCuts) {
    const std::string nichi = "\xE6\x97\xA5";  // 日 in UTF-8
    const std::string nichiSjis = "\x93\xFA";
    const auto times = [](const std::string& text, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += text;
        return out;
    };
    // UTF-8 is measured in characters and Shift_JIS in bytes. A value of 120 three-byte characters
    // keeps 99 of them, while two-byte ones keep 49, since 98 bytes fit and a fiftieth would need
    // 100. A long line is read in pieces of 499, each parsed as a line of its own, so Next=5 after
    // 499 x is a key. A two-byte character that would straddle the end of a piece moves whole to
    // the next. The case with a NUL gives its length of 12, because the string would otherwise end
    // at the NUL.
    const ByteCase cases[] = {
        {"utf-8 with mark", "\xEF\xBB\xBF[A]\nk=" + nichi + "\n", "k", nichi, 0},
        {"utf-8 without mark", "[A]\nk=" + nichi + "\n", "k", nichi, 0},
        {"shift_jis", "[A]\nk=\x93\xFA\x96\x7B\n", "k", "\xE6\x97\xA5\xE6\x9C\xAC", 1},
        {"shift_jis key", "[A]\n\xB1=1\n", "\xEF\xBD\xB1", "1", 1},
        {"cr lf", "[A]\r\nk=v\r\nj=w\r\n", "j", "w", 0},
        {"utf-8 with a stray byte", "[A]\nk=" + times(nichi, 4) + "\x81\n", "k",
         times(nichi, 4) + "\xEF\xBF\xBD", 0},
        {"utf-8 cut at 99 characters", "[A]\nk=" + times(nichi, 120) + "\n", "k",
         times(nichi, 99), 0},
        {"shift_jis cut at 99 bytes", "[A]\nk=" + times(nichiSjis, 60) + "\n", "k",
         times(nichi, 49), 1},
        {"shift_jis cut before a character", "[A]\nk=ab" + times(nichiSjis, 60) + "\n", "k",
         "ab" + times(nichi, 48), 1},
        {"shift_jis half-width katakana count one byte", "[A]\nk=" + times("\xB1", 120) + "\n",
         "k", times("\xEF\xBD\xB1", 99), 1},
        {"nul ends the line", std::string("[A]\nk=ab\0cd\n", 12), "k", "ab", 0},
        {"piece of 499 bytes", "[A]\n" + std::string(499, 'x') + "Next=5\n", "Next", "5", 0},
        {"utf-8 piece of 499 characters",
         "[A]\n" + std::string(498, 'x') + nichi + nichi + "K=1\n", nichi + "K", "1", 0},
        {"shift_jis piece not split inside a character",
         "[A]\n" + std::string(498, 'x') + nichiSjis + "K=1\n", nichi + "K", "1", 1},
        {"long key line cut", "[A]\nk=" + std::string(600, 'v') + "\n", "k",
         std::string(99, 'v'), 0},
    };
    for (const ByteCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new codec for each case starts the conversion count at 0 again.
        const FakeTextCodec codec;
        const SkinDocument document = ReadBytes(c.bytes, codec);
        const std::string* value = FindValue(document, NthSection(document, "A", 1), c.key);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, c.expected);
        EXPECT_EQ(codec.conversions, c.conversions);
    }
}

TEST(SkinDocument, ReadAddsToTheDocumentAndReleaseEmptiesIt) {
    FakeFileSystem files;
    const FakeTextCodec codec;
    files.files["one.ini"] = "[Label]\nText=1\n";
    files.files["two.ini"] = "[Clock]\nText=2\n";
    SkinDocument document;
    // A missing file returns 0 and adds nothing to the document.
    EXPECT_EQ(ReadSkinDocument(document, files, codec, "missing.ini"), 0);
    EXPECT_TRUE(document.sections.empty());
    EXPECT_EQ(ReadSkinDocument(document, files, codec, "one.ini"), 1);
    EXPECT_EQ(ReadSkinDocument(document, files, codec, "two.ini"), 1);
    // Handles are looked up after both reads. A handle is a position in the table, so one taken
    // before another read may no longer name the same section.
    EXPECT_STREQ(GetString(document, "Text", NthSection(document, "Label", 1), ""), "1");
    EXPECT_STREQ(GetString(document, "Text", NthSection(document, "Clock", 1), ""), "2");
    ReleaseSkinDocument(document);
    EXPECT_TRUE(document.sections.empty());
    EXPECT_EQ(NthSection(document, "Label", 1), 0);
}

TEST(SkinDocument, SectionsKnowTheLineOfTheirHeader) {
    const struct {
        const char* what;
        std::string bytes;
        int line;  // of [B]
    } cases[] = {
        {"next line", "[A]\n[B]\n", 2},
        {"after blanks and comments", "; note\n\n[A]\nk=v\n# x\n\n[B]\n", 7},
        {"cr lf", "[A]\r\nk=v\r\n[B]\r\n", 3},
        {"after a line longer than a piece", "[A]\nk=" + std::string(1200, 'v') + "\n[B]\n", 3},
        {"in the rest of a long line", "[A]\n" + std::string(499, 'x') + "[B]\nk=v\n", 2},
        {"shift_jis before it", "[A]\nk=\x93\xFA\n[B]\n", 3},
        {"header with no name before it", "[]\n[A]\n[B]\n", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FakeTextCodec codec;
        const SkinDocument document = ReadBytes(c.bytes, codec);
        const int a = NthSection(document, "A", 1);
        const int b = NthSection(document, "B", 1);
        ASSERT_NE(a, 0);
        ASSERT_NE(b, 0);
        EXPECT_EQ(document.sections[static_cast<std::size_t>(b) - 1].line, c.line);
        // [A] comes earlier in every case, so its line must be smaller. A reader that gave all
        // sections the last line would fail here.
        EXPECT_LT(document.sections[static_cast<std::size_t>(a) - 1].line, c.line);
    }
}

// Keys match without regard to case, so k and K are the same key and the earlier value wins.
TEST(SkinDocument, KeyWrittenTwiceFindsTheFirst) {
    const FakeTextCodec codec;
    const SkinDocument document = ReadBytes("[A]\nk=first\nK=second\n", codec);
    EXPECT_STREQ(GetString(document, "k", NthSection(document, "A", 1), ""), "first");
}

}  // namespace
}  // namespace ostrel::test
