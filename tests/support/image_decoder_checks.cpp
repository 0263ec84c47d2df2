/*
 * Runs an ImageDecoder over fixture files and compares the pixels it returns with tables kept
 * here. The case tables pair a file with its expected result, and a caller passes them one at a
 * time to ExpectDecodesExactly or ExpectIconCase. The remaining checks build their own damaged
 * files in a TempDir. A failed decode must return 0 and leave the surface empty.
 */
#include "support/image_decoder_checks.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/temp_dir.h"

namespace ostrel::test {
namespace {

// Pixels are 0xAARRGGBB, row by row: red, green, blue, then white, black and (200,100,50), which
// is C8 64 32.
const std::vector<uint32_t> kOpaqueSix = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                                          0xFFFFFFFFu, 0xFF000000u, 0xFFC86432u};

}  // namespace

// The translucent pixel of rgba.png shows the rounding: 200 * 128 / 255 is 100.4 and gives 0x64,
// 100 gives 50 or 0x32, and 50 gives 25 or 0x19.
std::vector<DecoderFileCase> ExactDecoderCases() {
    return {
        {"rgb.png", kOpaqueSix},
        {"rgb24.bmp", kOpaqueSix},
        {"pal8.bmp", kOpaqueSix},
        {"pal4.bmp", kOpaqueSix},
        // (200,100,50) at alpha 128, premultiplied and rounded.
        {"rgba.png",
         {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu, 0xFF000000u, 0x80643219u}},
        {"pal1.bmp",
         {0xFF000080u, 0xFFFFFF00u, 0xFF000080u, 0xFFFFFF00u, 0xFF000080u, 0xFFFFFF00u}},
    };
}

// The colour tells which entry of the icon was used: green for the 16-pixel one in icon.ico, red
// for the 32-pixel one.
std::vector<DecoderIconCase> DecoderIconCases() {
    return {
        {"icon.ico", 16, 1, 0xFF008000u},
        {"icon.ico", 32, 1, 0xFFFF0000u},
        // 8 from either entry: the larger one wins.
        {"icon.ico", 24, 1, 0xFFFF0000u},
        {"icon32.ico", 16, 1, 0xFF0000FFu},
        {"rgb.png", 16, 0, 0},
        {"rgb24.bmp", 16, 0, 0},
        {"icon.ico", 0, 0, 0},
    };
}

void ExpectDecodesExactly(ImageDecoder& decoder, const DecoderFileCase& c) {
    Surface out;
    ASSERT_EQ(decoder.DecodeFile(FixturePath(std::string("images/") + c.file), out), 1) << c.file;
    EXPECT_EQ(out.width, 3);
    EXPECT_EQ(out.height, 2);
    EXPECT_EQ(out.pixels, c.pixels) << c.file;
}

void ExpectJpegCloseAndOpaque(ImageDecoder& decoder) {
    Surface out;
    ASSERT_EQ(decoder.DecodeFile(FixturePath("images/solid.jpg"), out), 1);
    ASSERT_EQ(out.width, 8);
    const int expected[3] = {60, 120, 180};
    for (uint32_t p : out.pixels) {
        EXPECT_EQ(p >> 24, 0xFFu);
        for (int channel = 0; channel < 3; ++channel) {
            // Channel 0 shifts by 16 for red, 1 by 8 for green and 2 by 0 for blue. JPEG is lossy
            // and decoders round differently, hence the tolerance of 3.
            const int value = static_cast<int>((p >> (16 - 8 * channel)) & 0xFF);
            EXPECT_LE(std::abs(value - expected[channel]), 3);
        }
    }
}

void ExpectBadFilesFail(ImageDecoder& decoder) {
    TempDir dir;
    const std::string png = ReadWholeFile(FixturePath("images/rgba.png"));
    // A bitmap header of 20000 x 20000 pixels with no pixel data after it.
    std::string hugeBmp = ReadWholeFile(FixturePath("images/rgb24.bmp"));
    // Width and height sit at bytes 18 and 22 of a BMP file, low byte first: 20000 is 0x4E20,
    // stored as 20 4E 00 00.
    for (int offset : {18, 22}) {
        const uint32_t side = 20000;
        for (int i = 0; i < 4; ++i) {
            hugeBmp[offset + i] = static_cast<char>((side >> (8 * i)) & 0xFF);
        }
    }
    // The first 33 bytes of a PNG are its 8-byte signature and the 25-byte IHDR chunk, so the size
    // is there but no pixels follow.
    const std::vector<std::string> paths = {
        dir.file("missing.png"),
        dir.write("truncated.png", png.substr(0, png.size() / 2)),
        dir.write("header-only.png", png.substr(0, 33)),
        dir.write("garbage.png", std::string(200, '\x5a')),
        dir.write("empty.bmp", ""),
        dir.write("huge.bmp", hugeBmp),
        FixturePath("images/zero.bmp"),
        FixturePath("images/huge.png"),
        dir.path(),
    };
    for (const std::string& path : paths) {
        // Starts with a pixel in it, so the check for empty shows that the decoder cleared it.
        Surface out(1, 1);
        EXPECT_EQ(decoder.DecodeFile(path, out), 0) << path;
        EXPECT_TRUE(out.empty()) << path;
    }
}

void ExpectIconCase(ImageDecoder& decoder, const DecoderIconCase& c) {
    Surface out;
    EXPECT_EQ(decoder.DecodeIcon(FixturePath(std::string("images/") + c.file), c.size, out),
              c.result)
        << c.file << " at " << c.size;
    if (c.result == 0) {
        EXPECT_TRUE(out.empty());
        return;
    }
    ASSERT_EQ(out.width, c.size);
    ASSERT_EQ(out.height, c.size);
    for (uint32_t p : out.pixels) ASSERT_EQ(p, c.colour) << c.file << " at " << c.size;
}

void ExpectNonIconsFail(ImageDecoder& decoder) {
    TempDir dir;
    Surface out;
    const std::string ico = ReadWholeFile(FixturePath("images/icon.ico"));
    EXPECT_EQ(decoder.DecodeIcon(dir.write("png.ico", ReadWholeFile(FixturePath("images/rgb.png"))),
                                 16, out),
              0);
    // Forty bytes hold the 6-byte icon header and at most two 16-byte directory entries, so the
    // images are cut off.
    EXPECT_EQ(decoder.DecodeIcon(dir.write("cut.ico", ico.substr(0, 40)), 16, out), 0);
    EXPECT_EQ(decoder.DecodeIcon(dir.write("text.ico", "not an icon"), 16, out), 0);
    EXPECT_TRUE(out.empty());
}

}  // namespace ostrel::test
