// A skin built from a real folder tree with the program's own file system,
// text codec and image decoder.
#include <gtest/gtest.h>

#include "platform/linux/iconv_text_codec.h"
#include "platform/linux/posix_file_system.h"
#include "platform/qt/qt_font_provider.h"
#include "platform/qt/qt_image_decoder.h"
#include "skin/skin.h"
#include "skin/skin_document.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

TEST(SkinFixture, BuildsFromFilesNamedInOtherCases) {
    PosixFileSystem files;
    IconvTextCodec codec;
    QtImageDecoder decoder;
    QtFontProvider fonts;
    SkinCaches caches;
    const std::string root = test::FixturePath("skin_build/skin/");
    const std::string ini = root + "Blue/skin.ini";
    SkinDocument document;
    ASSERT_EQ(ReadSkinDocument(document, files, codec, ini), 1);
    SkinBuildContext context{document, SkinFolderTree{files, root}, decoder, fonts, caches, {}};
    auto skin = BuildSkin(context, ini);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->information.skinName, "Blue");
    EXPECT_EQ(skin->config.cycle, 2);
    ASSERT_EQ(skin->information.icon.width, 16);
    EXPECT_EQ(skin->information.icon.at(8, 8), 0xFF008000u);

    // Images\BACK.PNG is images/back.png; its black pixel is keyed out.
    const Surface* back = skin->background.image;
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->width, 3);
    ASSERT_EQ(back->height, 2);
    EXPECT_EQ(back->at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(back->at(1, 1), 0x00000000u);
    EXPECT_EQ(back->at(2, 1), 0xFFC86432u);
    ReleaseSkin(std::move(skin), caches);
    ReleaseSkinDocument(document);
}

// Whatever a broken skin folder holds, the build goes on; the images that do
// not load are simply missing.
TEST(SkinFixture, BadFilesLeaveTheBackgroundOrIconMissing) {
    test::TempDir dir;
    const std::string png = test::ReadWholeFile(test::FixturePath("images/rgb.png"));
    dir.write("skin/Bad/cut.png", png.substr(0, png.size() / 2));
    dir.write("skin/Bad/mask.png", std::string(64, '\x01'));
    dir.write("skin/Bad/fake.ico", png);
    dir.write("skin/Bad/zero.bmp", test::ReadWholeFile(test::FixturePath("images/zero.bmp")));
    dir.write("skin/Bad/huge.png", test::ReadWholeFile(test::FixturePath("images/huge.png")));
    dir.write("skin/Bad/good.png", png);
    PosixFileSystem files;
    QtImageDecoder decoder;
    QtFontProvider fonts;
    SkinCaches caches;
    const struct {
        const char* ini;
        bool background;
    } cases[] = {
        {"[Background]\nBitmap=cut.png\n[Information]\nIcon=fake.ico\n", false},
        {"[Background]\nBitmap=zero.bmp\n", false},
        {"[Background]\nBitmap=huge.png\nTransColor=0,0,0\n", false},
        // A mask that does not decode is no mask: the image is keyed by colour.
        {"[Background]\nBitmap=good.png\nMaskBitmap=mask.png\nTransColor=0,0,0\n", true},
    };
    for (const auto& c : cases) {
        SkinDocument document;
        AddSkinDocumentText(document, c.ini);
        SkinBuildContext context{
            document, SkinFolderTree{files, dir.path() + "/skin/"}, decoder, fonts, caches, {}};
        auto skin = BuildSkin(context, dir.path() + "/skin/Bad/skin.ini");
        ASSERT_NE(skin, nullptr) << c.ini;
        EXPECT_EQ(skin->background.image != nullptr, c.background) << c.ini;
        EXPECT_TRUE(skin->information.icon.empty()) << c.ini;
        if (c.background) {
            EXPECT_EQ(skin->background.image->at(1, 1), 0u) << c.ini;
        }
        ReleaseSkin(std::move(skin), caches);
    }
}

}  // namespace
}  // namespace ostrel
