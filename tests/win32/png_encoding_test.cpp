// The PNG files the preview tool writes, read back by the system's decoder.
#include "base/png_encoding.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/win32/gdiplus_image_decoder.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

int LargestChannelDifference(uint32_t a, uint32_t b) {
    int largest = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        largest = d > largest ? d : largest;
    }
    return largest;
}

TEST(PngEncoding, ReadsBackAsTheSamePixels) {
    // 200 x 120 pixels are more than one stored block of raw rows.
    Surface frame(200, 120);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const uint32_t alpha = static_cast<uint32_t>((x + y) % 256);
            // Premultiplied: no channel above the alpha.
            const uint32_t red = alpha * static_cast<uint32_t>(x % 7) / 6;
            const uint32_t blue = alpha / 2;
            frame.at(x, y) = alpha << 24 | red << 16 | blue;
        }
    }
    frame.at(0, 0) = 0xFFFFFFFFu;
    frame.at(1, 0) = 0;
    test::TempDir dir;
    const std::string path = dir.write("frame.png", EncodePng(frame));
    Surface decoded;
    ASSERT_EQ(GdiplusImageDecoder().DecodeFile(path, decoded), 1);
    ASSERT_EQ(decoded.width, frame.width);
    ASSERT_EQ(decoded.height, frame.height);
    EXPECT_EQ(decoded.at(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(decoded.at(1, 0), 0u);
    int worst = 0;
    for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
        const int d = LargestChannelDifference(frame.pixels[i], decoded.pixels[i]);
        worst = d > worst ? d : worst;
        if (frame.pixels[i] >> 24 == 0xFF) ASSERT_EQ(decoded.pixels[i], frame.pixels[i]) << i;
    }
    // Straight alpha in the file: dividing and multiplying back rounds twice.
    EXPECT_LE(worst, 1);
}

TEST(PngEncoding, NothingToEncodeGivesNoFile) { EXPECT_TRUE(EncodePng(Surface()).empty()); }

}  // namespace
}  // namespace ostrel
