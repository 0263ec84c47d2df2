/*
 * Builds whole skins from ini text and checks the settings, background, information, drawing order
 * and release. The fixture keeps the document, file system, decoder, fonts and caches, and one
 * SkinBuildContext ties them together for BuildSkin. Build refills the document and runs BuildSkin
 * on it, with element loaders only where a test plugs them in. Images and fonts live in caches
 * outside the skin, so ReleaseSkin has to be given those too, even after a build that failed.
 */
#include "skin/skin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_file_system.h"
#include "fakes/fake_font_provider.h"
#include "fakes/fake_image_decoder.h"
#include "skin/element_rules.h"
#include "skin/skin_document.h"

namespace ostrel {
namespace {

// The file itself is never registered, since Build fills the document directly. Only its folder
// matters: names in the ini text are looked up from /skins/Blue/.
const char* const kIniPath = "/skins/Blue/skin.ini";

class BuildSkinTest : public testing::Test {
protected:
    BuildSkinTest() {
        Surface back(4, 2, 0xFF336699u);
        // One magenta corner pixel on a blue image; the background cases read this pixel to see
        // whether a colour key or mask took effect.
        back.at(0, 0) = 0xFFFF00FFu;
        AddImage("/skins/Blue/back.png", back);
        AddImage("/skins/Blue/mask.png", Surface(4, 2, 0xFF808080u));
        files.files["/skins/Blue/skin.ico"] = "icon";
        decoder.icons["/skins/Blue/skin.ico"] = Surface(16, 16, 0xFFF01010u);
        files.files["/skins/Blue/picture.ico"] = "png data";  // decodes, but not as an icon
        decoder.files["/skins/Blue/picture.ico"] = Surface(16, 16, 0xFFFFFFFFu);
    }
    // Both entries are needed: the path lookup has to find the file, and the decoder has to return
    // pixels for it.
    void AddImage(const std::string& path, const Surface& image) {
        files.files[path] = "image";
        decoder.files[path] = image;
    }
    std::unique_ptr<Skin> Build(const std::string& ini) {
        // Some tests build several times, and sections left from the previous text would mix with
        // the new ones. The caches are not emptied here, so they carry over between builds in a
        // test.
        ReleaseSkinDocument(document);
        AddSkinDocumentText(document, ini);
        return BuildSkin(context, kIniPath);
    }

    SkinDocument document;
    test::FakeFileSystem files;
    test::FakeImageDecoder decoder;
    test::FakeFontProvider fonts;
    SkinCaches caches;
    // Works on the members above rather than on copies, which is why Build can refill the
    // document, and tests can swap loaders or inspect the caches, without making a new context. It
    // has to be declared after them.
    SkinBuildContext context{
        document, SkinFolderTree{files, "/skins/"}, decoder, fonts, caches, SkinElementLoaders{}};
};

TEST_F(BuildSkinTest, OnlyABackgroundGivesASkinWithoutElements) {
    const auto skin = Build("[Background]\nBitmap=back.png\n");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->iniPath, kIniPath);
    EXPECT_EQ(skin->folder, "/skins/Blue/");
    ASSERT_NE(skin->background.image, nullptr);
    EXPECT_EQ(skin->background.image->width, 4);
    // -1 means that no colour key was given; it cannot be mistaken for a colour such as 0, which
    // is black.
    EXPECT_EQ(skin->background.transColor, -1);
    EXPECT_EQ(skin->config.cycle, 1);
    EXPECT_EQ(skin->config.maxNetSpeedMode, 0);
    EXPECT_EQ(skin->shownInterfaceCount, 0);
    EXPECT_TRUE(skin->drawOrder.empty());
    EXPECT_TRUE(skin->information.skinName.empty());
}

struct ConfigCase {
    const char* lines;
    int cycle;
    int maxNetSpeedMode;
};

// Uses WithParamInterface because the fixture already derives from testing::Test; TestWithParam
// would bring in a second Test base.
class BuildSkinConfig : public BuildSkinTest, public testing::WithParamInterface<ConfigCase> {};

TEST_P(BuildSkinConfig, ReadsCycleAndMaxNetSpeed) {
    const auto skin = Build(std::string("[Config]\n") + GetParam().lines);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->config.cycle, GetParam().cycle) << GetParam().lines;
    EXPECT_EQ(skin->config.maxNetSpeedMode, GetParam().maxNetSpeedMode) << GetParam().lines;
}

// Cycle counts steps of 250, so 500 gives 2 and 1000 gives 4. 100 gives the default 1, and so does
// "0500", which is not read as the number 500. "none" gives 0 in any case of letters. For
// MaxNetSpeed only "Sync", again in any case, gives mode 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildSkinConfig,
    testing::Values(ConfigCase{"", 1, 0}, ConfigCase{"Cycle=250", 1, 0},
                    ConfigCase{"Cycle=100", 1, 0}, ConfigCase{"Cycle=none", 0, 0},
                    ConfigCase{"Cycle=NONE", 0, 0}, ConfigCase{"Cycle=500", 2, 0},
                    ConfigCase{"Cycle=1000", 4, 0}, ConfigCase{"Cycle=0500", 1, 0},
                    ConfigCase{"MaxNetSpeed=Sync", 1, 1}, ConfigCase{"MaxNetSpeed=sYNC", 1, 1},
                    ConfigCase{"MaxNetSpeed=Auto", 1, 0}, ConfigCase{"MaxNetSpeed=10000", 1, 0},
                    ConfigCase{"Cycle=500\nMaxNetSpeed=Sync", 2, 1}));

struct BackgroundCase {
    const char* lines;
    bool loaded;
    uint32_t firstPixel;  // when loaded
};

class BuildSkinBackground : public BuildSkinTest,
                            public testing::WithParamInterface<BackgroundCase> {};

TEST_P(BuildSkinBackground, LoadsTheImageWithItsMaskOrKey) {
    const auto skin = Build(std::string("[Background]\n") + GetParam().lines);
    ASSERT_NE(skin, nullptr) << "a background that does not load never fails the build";
    // Stops here on a mismatch, since reading the pixel below needs an image.
    ASSERT_EQ(skin->background.image != nullptr, GetParam().loaded) << GetParam().lines;
    if (GetParam().loaded) {
        EXPECT_EQ(skin->background.image->at(0, 0), GetParam().firstPixel) << GetParam().lines;
    }
}

// Bitmap and Image are two names for the same key, as are MaskBitmap and MaskImage. The key
// 255,0,255 matches the corner pixel and clears it to 0. The mask's grey 0x80 becomes the alpha,
// and the colour is multiplied by it: red and blue go from FF to 80 and green stays 0, which gives
// 0x80800080. The last name climbs above /skins/ and loads nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildSkinBackground,
    testing::Values(BackgroundCase{"Bitmap=back.png", true, 0xFFFF00FFu},
                    BackgroundCase{"Image=back.png", true, 0xFFFF00FFu},
                    BackgroundCase{"Bitmap=BACK.PNG", true, 0xFFFF00FFu},
                    BackgroundCase{"Bitmap=back.png\nTransColor=255,0,255", true, 0x00000000u},
                    BackgroundCase{"Bitmap=back.png\nMaskBitmap=mask.png", true, 0x80800080u},
                    BackgroundCase{"Image=back.png\nMaskImage=mask.png", true, 0x80800080u},
                    BackgroundCase{"Bitmap=missing.png", false, 0},
                    BackgroundCase{"TransColor=255,0,255", false, 0},
                    BackgroundCase{"Bitmap=..\\..\\back.png", false, 0}));

TEST_F(BuildSkinTest, ReadsTheFirstInformationSection) {
    const auto skin = Build(
        "[Information]\nSkinName=Blue\nAuthor=Someone\nUrl=http://example.org/\n"
        "Description=readme.txt\nIcon=skin.ico\n"
        "[Information2]\nSkinName=Other\n");
    ASSERT_NE(skin, nullptr);
    const SkinInformation& info = skin->information;
    EXPECT_EQ(info.skinName, "Blue");
    EXPECT_EQ(info.author, "Someone");
    EXPECT_EQ(info.url, "http://example.org/");
    EXPECT_EQ(info.description, "readme.txt");
    ASSERT_EQ(info.icon.width, 16);
    EXPECT_EQ(info.icon.at(0, 0), 0xFFF01010u);
    ASSERT_EQ(info.iconVga.width, 16);
    // iconVga holds the same picture with its colours snapped to a coarse palette: F0 becomes FF
    // and 10 becomes 00.
    EXPECT_EQ(info.iconVga.at(0, 0), 0xFFFF0000u);
}

TEST_F(BuildSkinTest, NoUsableIconLeavesBothEmpty) {
    // The four texts cover no Icon line, an icon file that does not exist, a file that decodes
    // only as an ordinary image, and an empty document. The skin is built in each case.
    for (const char* ini : {"[Information]\nSkinName=Blue\n", "[Information]\nIcon=none.ico\n",
                            "[Information]\nIcon=picture.ico\n", ""}) {
        const auto skin = Build(ini);
        ASSERT_NE(skin, nullptr);
        EXPECT_TRUE(skin->information.icon.empty()) << ini;
        EXPECT_TRUE(skin->information.iconVga.empty()) << ini;
    }
}

// The loaders plug in through the context and run in the fixed order; the
// drawing order is built over what they loaded.
TEST_F(BuildSkinTest, RunsTheElementLoadersInOrderAndOrdersTheirElements) {
    std::vector<std::string> ran;
    const auto loader = [&ran](const char* name) {
        // name is captured by value because the returned function outlives this call, while ran is
        // shared so that the loaders append to one list.
        return [&ran, name](SkinBuildContext& c, Skin& skin) {
            ran.push_back(name);
            int cursor = 0;
            // Visits the sections of this kind one after another; cursor carries the position from
            // one call to the next and must start at 0.
            while (NextSection(c.document, name, cursor)) {
                if (std::string(name) == "Label") {
                    LabelElement label;
                    // The size before push_back is the index the new label will have, so the
                    // header is given the element's place in its vector.
                    ReadElementHeader(c.document, cursor, static_cast<int>(skin.labels.size()),
                                      label);
                    skin.labels.push_back(label);
                } else if (std::string(name) == "Picture") {
                    PictureElement picture;
                    ReadElementHeader(c.document, cursor, static_cast<int>(skin.pictures.size()),
                                      picture);
                    skin.pictures.push_back(picture);
                }
            }
            return 1;
        };
    };
    // Filled by position, so this order decides which slot each loader lands in.
    context.loaders = SkinElementLoaders{loader("Label"), loader("Picture"), loader("Graph"),
                                         loader("Clock"), loader("Scale"),   loader("Button")};
    // All three elements share ZOrder 1, which leaves their kind and index to decide the drawing
    // order.
    const auto skin = Build("[Label2]\nZOrder=1\n[Label10]\nZOrder=1\n[Picture]\nZOrder=1\n");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(ran,
              (std::vector<std::string>{"Label", "Picture", "Graph", "Clock", "Scale", "Button"}));
    // [Label10] sorts before [Label2], so it is label 0 and is drawn first.
    ASSERT_EQ(skin->drawOrder.size(), 3u);
    // The picture comes first although its section is last and its loader ran after the labels'
    // one.
    EXPECT_EQ(skin->drawOrder[0]->kind, ElementKind::Picture);
    // The drawing order holds pointers into the skin's vectors. Adding a label after it is built
    // could move the storage and leave these pointers dangling.
    EXPECT_EQ(skin->drawOrder[1], &skin->labels[0]);
    EXPECT_EQ(skin->drawOrder[2], &skin->labels[1]);
}

TEST_F(BuildSkinTest, AFailingLoaderFailsTheBuildAndTheCacheKeepsItsImages) {
    std::vector<std::string> ran;
    // Only three loaders are set; the empty slots between them are skipped and do not count as
    // failures.
    context.loaders.labels = [&ran](SkinBuildContext&, Skin&) {
        ran.push_back("labels");
        return 1;
    };
    context.loaders.graphs = [&ran](SkinBuildContext&, Skin&) {
        ran.push_back("graphs");
        // Result 0 ends the build: BuildSkin returns null and the button loader is not run.
        return 0;
    };
    context.loaders.buttons = [&ran](SkinBuildContext&, Skin&) {
        ran.push_back("buttons");
        return 1;
    };
    EXPECT_EQ(Build("[Background]\nBitmap=back.png\n"), nullptr);
    EXPECT_EQ(ran, (std::vector<std::string>{"labels", "graphs"}));
    // The background image was loaded before the failure and is still in the cache, because the
    // cache belongs to the caller and not to the skin.
    EXPECT_EQ(caches.images.entries.size(), 1u);
    // A null skin is accepted, and the caches are emptied all the same. This is how a caller
    // cleans up after a failed build.
    ReleaseSkin(nullptr, caches);
    EXPECT_TRUE(caches.images.entries.empty());
}

TEST_F(BuildSkinTest, ReleaseFreesTheSkinAndEmptiesTheCaches) {
    auto skin = Build("[Background]\nBitmap=back.png\n");
    ASSERT_NE(skin, nullptr);
    // The skin has no text element, so a font is requested here to give the font cache something
    // to release.
    GetSkinFont(caches.fonts, fonts, "Arial", 9, 0, 0, 0);
    ReleaseSkin(std::move(skin), caches);
    EXPECT_EQ(skin, nullptr);
    EXPECT_TRUE(caches.images.entries.empty());
    EXPECT_TRUE(caches.fonts.entries.empty());
}

TEST(SkinFolder, IsTheIniPathUpToItsLastSeparator) {
    // Stays empty, since a skin builds without any section and only the path matters here.
    SkinDocument document;
    test::FakeFileSystem files;
    test::FakeImageDecoder decoder;
    test::FakeFontProvider fonts;
    SkinCaches caches;
    SkinBuildContext context{document, SkinFolderTree{files, "/"}, decoder, fonts, caches, {}};
    // Either separator ends the folder, whichever comes last, and the separator itself is kept so
    // that a file name can be appended directly. A path without one gives an empty folder.
    const struct {
        const char* iniPath;
        const char* folder;
    } cases[] = {{"C:\\Tools\\skin\\Blue\\skin.ini", "C:\\Tools\\skin\\Blue\\"},
                 {"/opt/ostrel/skin/Blue/skin.ini", "/opt/ostrel/skin/Blue/"},
                 {"/opt/skin\\Blue\\skin.ini", "/opt/skin\\Blue\\"},
                 {"skin.ini", ""}};
    for (const auto& c : cases) {
        const auto skin = BuildSkin(context, c.iniPath);
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->folder, c.folder) << c.iniPath;
    }
    const std::string longPath = "/" + std::string(300, 'a') + "/skin.ini";
    // The path has 1 + 300 + 9 = 310 characters. It is cut to one less than the capacity, and the
    // skin is still built instead of being refused.
    EXPECT_EQ(BuildSkin(context, longPath)->iniPath.size(), kSkinPathCapacity - 1);
}

}  // namespace
}  // namespace ostrel
