#include "platform/qt/qt_image_decoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "support/temp_dir.h"

namespace ostrel {
namespace {

using test::FixturePath;
using test::ReadWholeFile;
using test::TempDir;

// What the 3 x 2 fixtures hold, premultiplied, top row first.
const std::vector<uint32_t> kOpaqueSix = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                                          0xFFFFFFFFu, 0xFF000000u, 0xFFC86432u};

struct FileCase {
    const char* file;
    std::vector<uint32_t> pixels;
};

class DecodeFixture : public testing::TestWithParam<FileCase> {};

TEST_P(DecodeFixture, GivesThePixelsExactly) {
    const FileCase& c = GetParam();
    QtImageDecoder decoder;
    Surface out;
    ASSERT_EQ(decoder.DecodeFile(FixturePath(std::string("images/") + c.file), out), 1) << c.file;
    EXPECT_EQ(out.width, 3);
    EXPECT_EQ(out.height, 2);
    EXPECT_EQ(out.pixels, c.pixels) << c.file;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DecodeFixture,
    testing::Values(
        FileCase{"rgb.png", kOpaqueSix}, FileCase{"rgb24.bmp", kOpaqueSix},
        FileCase{"pal8.bmp", kOpaqueSix}, FileCase{"pal4.bmp", kOpaqueSix},
        FileCase{"rgb.tiff", kOpaqueSix},
        // (200,100,50) at alpha 128, premultiplied and rounded.
        FileCase{"rgba.png",
                 {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu, 0xFF000000u, 0x80643219u}},
        FileCase{"rgb.gif",
                 {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu, 0xFF000000u, 0x00000000u}},
        FileCase{"pal1.bmp",
                 {0xFF000080u, 0xFFFFFF00u, 0xFF000080u, 0xFFFFFF00u, 0xFF000080u, 0xFFFFFF00u}}));

TEST(QtImageDecoder, JpegComesCloseAndOpaque) {
    QtImageDecoder decoder;
    Surface out;
    ASSERT_EQ(decoder.DecodeFile(FixturePath("images/solid.jpg"), out), 1);
    ASSERT_EQ(out.width, 8);
    const int expected[3] = {60, 120, 180};
    for (uint32_t p : out.pixels) {
        EXPECT_EQ(p >> 24, 0xFFu);
        for (int channel = 0; channel < 3; ++channel) {
            const int value = static_cast<int>((p >> (16 - 8 * channel)) & 0xFF);
            EXPECT_LE(std::abs(value - expected[channel]), 3);
        }
    }
}

// Bad files fail as a normal result and leave the output empty.
TEST(QtImageDecoder, BadFilesFailCleanly) {
    TempDir dir;
    const std::string png = ReadWholeFile(FixturePath("images/rgba.png"));
    const std::vector<std::string> paths = {
        dir.file("missing.png"),
        dir.write("truncated.png", png.substr(0, png.size() / 2)),
        dir.write("header-only.png", png.substr(0, 33)),
        dir.write("garbage.png", std::string(200, '\x5a')),
        dir.write("empty.bmp", ""),
        FixturePath("images/zero.bmp"),
        FixturePath("images/huge.png"),
        dir.path(),
    };
    QtImageDecoder decoder;
    for (const std::string& path : paths) {
        Surface out(1, 1);
        EXPECT_EQ(decoder.DecodeFile(path, out), 0) << path;
        EXPECT_TRUE(out.empty()) << path;
    }
}

TEST(QtImageDecoder, RefusesHugeImagesBeforeReadingThem) {
    // A bitmap header of 20000 x 20000 pixels with no pixel data after it.
    TempDir dir;
    std::string bmp = ReadWholeFile(FixturePath("images/rgb24.bmp"));
    for (int offset : {18, 22}) {
        const uint32_t side = 20000;
        for (int i = 0; i < 4; ++i) bmp[offset + i] = static_cast<char>((side >> (8 * i)) & 0xFF);
    }
    QtImageDecoder decoder;
    Surface out;
    EXPECT_EQ(decoder.DecodeFile(dir.write("huge.bmp", bmp), out), 0);
    EXPECT_TRUE(out.empty());
}

struct IconCase {
    const char* file;
    int size;
    int result;
    uint32_t colour;  // of every pixel when decoded
};

class DecodeIconFixture : public testing::TestWithParam<IconCase> {};

TEST_P(DecodeIconFixture, PicksTheNearestEntryAtTheAskedSize) {
    const IconCase& c = GetParam();
    QtImageDecoder decoder;
    Surface out;
    EXPECT_EQ(decoder.DecodeIcon(FixturePath(std::string("images/") + c.file), c.size, out),
              c.result)
        << c.file;
    if (c.result == 0) {
        EXPECT_TRUE(out.empty());
        return;
    }
    ASSERT_EQ(out.width, c.size);
    ASSERT_EQ(out.height, c.size);
    for (uint32_t p : out.pixels) ASSERT_EQ(p, c.colour) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Files, DecodeIconFixture,
                         testing::Values(IconCase{"icon.ico", 16, 1, 0xFF008000u},
                                         IconCase{"icon.ico", 32, 1, 0xFFFF0000u},
                                         IconCase{"icon32.ico", 16, 1, 0xFF0000FFu},
                                         IconCase{"rgb.png", 16, 0, 0},
                                         IconCase{"rgb24.bmp", 16, 0, 0},
                                         IconCase{"icon.ico", 0, 0, 0}));

TEST(QtImageDecoder, IconThatIsNotAnIconFails) {
    TempDir dir;
    QtImageDecoder decoder;
    Surface out;
    const std::string ico = ReadWholeFile(FixturePath("images/icon.ico"));
    EXPECT_EQ(decoder.DecodeIcon(dir.write("png.ico", ReadWholeFile(FixturePath("images/rgb.png"))),
                                 16, out),
              0);
    EXPECT_EQ(decoder.DecodeIcon(dir.write("cut.ico", ico.substr(0, 40)), 16, out), 0);
    EXPECT_EQ(decoder.DecodeIcon(dir.write("text.ico", "not an icon"), 16, out), 0);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace ostrel
