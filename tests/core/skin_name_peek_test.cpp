/*
 * Checks the quick read of a skin's name from its ini file, without building the skin. Each test
 * writes one file into a fake file system, calls PeekSkinName and compares both the result and the
 * name it hands back. The tables cover which line supplies the name, and how a long name is cut
 * depending on the file's encoding.
 */
#include "skin/skin_name_peek.h"

#include <gtest/gtest.h>

#include <string>

#include "fakes/fake_file_system.h"
#include "fakes/fake_text_codec.h"

namespace ostrel::test {
namespace {

TEST(PeekSkinName, TakesTheNameOfTheFirstInformationSection) {
    // Only the first [Information] section counts: a name in a second one is not found, and
    // [Information2] is a different section. Case and surrounding blanks are ignored, a missing
    // closing bracket is accepted, and a SkinName line without "=" is passed over. An empty value
    // still counts as found, with result 1.
    const struct {
        const char* content;
        int result;
        const char* name;
    } cases[] = {
        {"[Information]\nSkinName=Blue\n", 1, "Blue"},
        {"  [ information ]  \n  skinname  =  Blue Sky  \r\n", 1, "Blue Sky"},
        {"[Information2]\nSkinName=Two\n[Information]\nSkinName=One\n", 1, "One"},
        {"[Information]\nAuthor=x\n[Information]\nSkinName=Second\n", 0, ""},
        {"[Information]\n#SkinName=Comment\n;SkinName=Comment\nSkinName\nSkinName=Real\n", 1,
         "Real"},
        {"SkinName=Outside\n[Config]\nSkinName=Config\n", 0, ""},
        {"[Information\nSkinName=Unclosed\n", 1, "Unclosed"},
        {"[Information]\nSkinName=\n", 1, ""},
        {"", 0, ""},
    };
    FakeTextCodec codec;
    for (const auto& c : cases) {
        FakeFileSystem files;
        files.files["/skin/a.ini"] = c.content;
        std::string name;
        EXPECT_EQ(PeekSkinName(files, codec, "/skin/a.ini", name), c.result) << c.content;
        EXPECT_EQ(name, c.name) << c.content;
    }
}

TEST(PeekSkinName, CutsLongNamesAndFailsOnMissingFiles) {
    FakeFileSystem files;
    FakeTextCodec codec;
    files.files["/skin/long.ini"] = "[Information]\nSkinName=" + std::string(150, 'n') + "\n";
    std::string name;
    EXPECT_EQ(PeekSkinName(files, codec, "/skin/long.ini", name), 1);
    EXPECT_EQ(name, std::string(99, 'n'));
    // A failed read must leave the caller's string as it was.
    name = "kept";
    EXPECT_EQ(PeekSkinName(files, codec, "/skin/none.ini", name), 0);
    EXPECT_EQ(name, "kept");
}

// The desktop the skins come from counts a name's limit in Shift_JIS bytes:
// 49 kanji fit there, and fit here whatever the file's encoding.
TEST(PeekSkinName, CountsTheLimitAsTheFileIsWritten) {
    const auto times = [](const std::string& text, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += text;
        return out;
    };
    // The same character takes three bytes here and two in Shift_JIS, so a limit counted in the
    // wrong encoding would cut at another place.
    const std::string nichi = "\xE6\x97\xA5";
    // In Shift_JIS 49 kanji take 98 bytes and a 50th would need 100, over the limit of 99, so it
    // is dropped whole. With a letter in front, 1 + 98 fills the 99 exactly. In a UTF-8 file the
    // limit counts characters, so 120 kanji are cut to 99 although those take 297 bytes.
    const struct {
        const char* what;
        std::string nameBytes;
        std::string name;
    } cases[] = {
        {"shift_jis, 49 kanji", times("\x93\xFA", 49), times(nichi, 49)},
        {"shift_jis, 50 kanji", times("\x93\xFA", 50), times(nichi, 49)},
        {"shift_jis, a letter and 50 kanji", "a" + times("\x93\xFA", 50), "a" + times(nichi, 49)},
        {"utf-8, 49 kanji", times(nichi, 49), times(nichi, 49)},
        {"utf-8, 120 kanji", times(nichi, 120), times(nichi, 99)},
    };
    FakeTextCodec codec;
    for (const auto& c : cases) {
        FakeFileSystem files;
        files.files["/skin/a.ini"] = "[Information]\r\nSkinName=" + c.nameBytes + "\r\n";
        std::string name;
        EXPECT_EQ(PeekSkinName(files, codec, "/skin/a.ini", name), 1) << c.what;
        EXPECT_EQ(name, c.name) << c.what;
    }
}

}  // namespace
}  // namespace ostrel::test
