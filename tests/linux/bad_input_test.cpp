#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/posix_file_system.h"
#include "shell/profile_file.h"
#include "shell/settings_file.h"
#include "base/utf8_text.h"
#include "skin/skin_document.h"
#include "skin/skin_text_limit.h"
#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

std::string Garbage(std::size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

std::string Repeat(std::string_view unit, std::size_t totalBytes) {
    std::string out;
    out.reserve(totalBytes + unit.size());
    while (out.size() < totalBytes) out += unit;
    return out;
}

struct BadFile {
    const char* what;
    std::string bytes;
};

std::vector<BadFile> BadFiles() {
    return {
        {"binary garbage", Garbage(300 * 1024)},
        {"50 MB", Repeat("[Label]\nText=some value\n", 50u << 20)},
        {"100 000 sections", Repeat("[Label]\n", 100000 * 8)},
        {"nul bytes", std::string(1u << 20, '\0')},
        {"nul bytes in lines", Repeat(std::string("[Config\0]\nCycle\0=2\n", 19), 1u << 20)},
        {"1 MB lines", "[Label]\n" + std::string(1u << 20, 'a') + "\n" +
                           std::string(1u << 20, '=') + "\n" + std::string(1u << 20, '[')},
        {"no line end at all", Garbage(2u << 20)},
    };
}

// Whatever the input, the document holds only texts within their limits (as
// the file's encoding counts them; a character is at most four bytes), valid
// UTF-8 without NUL bytes, and no more sections than the capped file can name.
void ExpectWellFormed(const SkinDocument& document) {
    EXPECT_LE(document.sections.size(), kSkinFileMaxBytes / 3);
    const auto wellFormed = [&](const std::string& text) {
        return text.size() <= 4 * kSkinTextLimit &&
               SkinTextPrefix(text, document.encoding, kSkinTextLimit) == text &&
               IsValidUtf8(text) && text.find('\0') == std::string::npos;
    };
    for (const SkinSection& section : document.sections) {
        ASSERT_TRUE(wellFormed(section.name)) << section.name;
        for (const SkinEntry& entry : section.entries) {
            ASSERT_TRUE(wellFormed(entry.key)) << entry.key;
            ASSERT_TRUE(wellFormed(entry.value)) << entry.value;
        }
    }
}

TEST(BadInput, SkinDocumentStaysBoundedAndGivesDefaults) {
    PosixFileSystem files;
    IconvTextCodec codec;
    for (const BadFile& bad : BadFiles()) {
        SCOPED_TRACE(bad.what);
        TempDir dir;
        const std::string path = dir.write("skin.ini", bad.bytes);
        SkinDocument document;
        ASSERT_EQ(ReadSkinDocument(document, files, codec, path), 1);
        ExpectWellFormed(document);
        int cursor = 0;
        NextSection(document, "Config", cursor);
        EXPECT_EQ(GetInt(document, "Cycle", cursor, 1), 1);
        EXPECT_EQ(GetColor(document, "FontColor", cursor, -1), -1);
    }
}

TEST(BadInput, HundredThousandSectionsAreAllEnumerated) {
    PosixFileSystem files;
    IconvTextCodec codec;
    TempDir dir;
    const std::string path = dir.write("skin.ini", Repeat("[Label]\n", 100000 * 8));
    SkinDocument document;
    ASSERT_EQ(ReadSkinDocument(document, files, codec, path), 1);
    int cursor = 0;
    int found = 0;
    while (NextSection(document, "Label", cursor)) ++found;
    EXPECT_EQ(found, 100000);
    EXPECT_EQ(document.sections.back().name, "LABEL#000186a0");
}

TEST(BadInput, KeysAfterAHugeLineStillRead) {
    PosixFileSystem files;
    IconvTextCodec codec;
    TempDir dir;
    const std::string path = dir.write(
        "skin.ini", "[Config]\n" + std::string(1u << 19, 'a') + "\nCycle=2\n");
    SkinDocument document;
    ASSERT_EQ(ReadSkinDocument(document, files, codec, path), 1);
    int cursor = 0;
    ASSERT_EQ(NextSection(document, "Config", cursor), 1);
    EXPECT_EQ(GetInt(document, "Cycle", cursor, 1), 2);
}

TEST(BadInput, SettingsFileGivesDefaultsAndIsSavedWithoutLosingIt) {
    PosixFileSystem files;
    TempDir dir;
    AppSettings defaults;
    LoadSettingsFile(defaults, files, dir.file("none.ini"));
    AppSettings changed = defaults;
    changed.WinPosX = 321;
    changed.interfaces[4] = {1, "00:11:22:33:44:55", 99};
    for (const BadFile& bad : BadFiles()) {
        SCOPED_TRACE(bad.what);
        const std::string path = dir.write("settings.ini", bad.bytes);
        AppSettings loaded;
        ASSERT_EQ(LoadSettingsFile(loaded, files, path), 1);
        EXPECT_EQ(loaded, defaults);

        // A file too large to rewrite whole is left alone rather than cut.
        if (bad.bytes.size() > kProfileRewriteMaxBytes) {
            EXPECT_EQ(SaveSettingsFile(changed, files, path), 0);
            EXPECT_EQ(ReadWholeFile(path), bad.bytes);
            continue;
        }
        ASSERT_EQ(SaveSettingsFile(changed, files, path), 1);
        LoadSettingsFile(loaded, files, path);
        EXPECT_EQ(loaded, changed);
    }
}

}  // namespace
}  // namespace ostrel::test
