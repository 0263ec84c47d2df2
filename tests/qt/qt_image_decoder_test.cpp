/*
 * Runs QtImageDecoder through the shared decoder checks, which hold most of the expectations, and
 * adds TIFF and GIF files to the exact-pixel cases.
 */
#include "platform/qt/qt_image_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/image_decoder_checks.h"

namespace ostrel {
namespace {

using test::DecoderFileCase;
using test::DecoderIconCase;

TEST(QtImageDecoder, GivesTheFixturesPixelsExactly) {
    QtImageDecoder decoder;
    std::vector<DecoderFileCase> cases = test::ExactDecoderCases();
    // A copy, not a reference: push_back below may reallocate the vector. It relies on the first
    // shared case having the same picture as rgb.tiff.
    const std::vector<uint32_t> opaqueSix = cases.front().pixels;
    cases.push_back({"rgb.tiff", opaqueSix});
    // The GIF needs its own pixels because its last one is fully transparent, alpha and colour
    // both zero.
    cases.push_back(
        {"rgb.gif", {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu, 0xFF000000u, 0x00000000u}});
    for (const DecoderFileCase& c : cases) test::ExpectDecodesExactly(decoder, c);
}

TEST(QtImageDecoder, JpegComesCloseAndOpaque) {
    QtImageDecoder decoder;
    test::ExpectJpegCloseAndOpaque(decoder);
}

// Bad files, huge ones among them, fail as a normal result and leave the
// output empty.
TEST(QtImageDecoder, BadFilesFailCleanly) {
    QtImageDecoder decoder;
    test::ExpectBadFilesFail(decoder);
}

TEST(QtImageDecoder, IconsComeFromTheNearestEntryAtTheAskedSize) {
    QtImageDecoder decoder;
    for (const DecoderIconCase& c : test::DecoderIconCases()) test::ExpectIconCase(decoder, c);
}

TEST(QtImageDecoder, IconThatIsNotAnIconFails) {
    QtImageDecoder decoder;
    test::ExpectNonIconsFail(decoder);
}

}  // namespace
}  // namespace ostrel
