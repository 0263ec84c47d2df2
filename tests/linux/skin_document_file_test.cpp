/*
 * Reads a Shift-JIS skin from disk with the real file system and iconv, and checks that its values
 * arrive correctly converted.
 */
#include <gtest/gtest.h>

#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/posix_file_system.h"
#include "skin/skin_document.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

TEST(SkinDocumentFile, ReadsShiftJisSkinThroughIconv) {
    PosixFileSystem files;
    IconvTextCodec codec;
    SkinDocument document;
    ASSERT_EQ(ReadSkinDocument(document, files, codec, FixturePath("skin_document/shift_jis.ini")),
              1);
    // Includes half-width katakana, which take one byte each in Shift-JIS where kanji take two.
    const struct {
        const char* word;
        const char* key;
        const char* value;
    } cases[] = {
        {"Config", "Name", "青いスキン"},
        {"Config", "Author", "ｱｲｳ"},
        {"Label", "Text", "空き容量"},
    };
    for (const auto& c : cases) {
        // NextSection moves the cursor to the section and GetString reads from there, so each case
        // starts again at 0.
        int cursor = 0;
        ASSERT_EQ(NextSection(document, c.word, cursor), 1) << c.word;
        EXPECT_STREQ(GetString(document, c.key, cursor, nullptr), c.value) << c.key;
    }
}

}  // namespace
}  // namespace ostrel::test
