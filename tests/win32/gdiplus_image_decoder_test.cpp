/*
 * Runs the GDI+ image decoder through checks shared in the test support code, which supply the
 * cases and take the decoder as an argument. Only the GIF test looks at pixels itself, because
 * there GDI+ may differ from other decoders in the colour under a transparent pixel.
 */
#include "platform/win32/gdiplus_image_decoder.h"

#include <gtest/gtest.h>

#include "support/image_decoder_checks.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

using test::DecoderFileCase;
using test::DecoderIconCase;

TEST(GdiplusImageDecoder, GivesTheFixturesPixelsExactly) {
    GdiplusImageDecoder decoder;
    for (const DecoderFileCase& c : test::ExactDecoderCases()) test::ExpectDecodesExactly(decoder, c);
}

// GDI+ keeps a transparent palette colour's channels where other decoders
// clear them; what shows is the same: nothing.
TEST(GdiplusImageDecoder, GifKeepsItsTransparentPixel) {
    GdiplusImageDecoder decoder;
    Surface out;
    ASSERT_EQ(decoder.DecodeFile(test::FixturePath("images/rgb.gif"), out), 1);
    // Asserted, not just expected, because the lines below index up to pixel 5.
    ASSERT_EQ(out.pixels.size(), 6u);
    EXPECT_EQ(out.pixels[0], 0xFFFF0000u);
    EXPECT_EQ(out.pixels[4], 0xFF000000u);
    // Only the alpha is compared; the colour bits below it may be anything.
    EXPECT_EQ(out.pixels[5] >> 24, 0u);
}

TEST(GdiplusImageDecoder, JpegComesCloseAndOpaque) {
    GdiplusImageDecoder decoder;
    test::ExpectJpegCloseAndOpaque(decoder);
}

TEST(GdiplusImageDecoder, BadFilesFailCleanly) {
    GdiplusImageDecoder decoder;
    test::ExpectBadFilesFail(decoder);
}

TEST(GdiplusImageDecoder, IconsComeFromTheNearestEntryAtTheAskedSize) {
    GdiplusImageDecoder decoder;
    for (const DecoderIconCase& c : test::DecoderIconCases()) test::ExpectIconCase(decoder, c);
}

TEST(GdiplusImageDecoder, IconThatIsNotAnIconFails) {
    GdiplusImageDecoder decoder;
    test::ExpectNonIconsFail(decoder);
}

}  // namespace
}  // namespace ostrel
