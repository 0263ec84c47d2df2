/*
 * Checks that the small and large program icons are square surfaces of 16 and 32 pixels whose
 * pixels are validly premultiplied and form a plausible picture.
 */
#include "resources/program_icon.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(ProgramIcon, ComesInBothSizesAsValidPremultipliedPixels) {
    struct Case {
        Surface icon;
        int size;
    } cases[] = {{ProgramIconSmall(), 16}, {ProgramIconLarge(), 32}};
    for (const Case& c : cases) {
        ASSERT_EQ(c.icon.width, c.size);
        ASSERT_EQ(c.icon.height, c.size);
        int opaque = 0;
        for (uint32_t p : c.icon.pixels) {
            const uint32_t a = p >> 24;
            // In premultiplied form a colour channel is already scaled by alpha, so it can never
            // be larger than alpha.
            EXPECT_LE((p >> 16) & 0xff, a);
            EXPECT_LE((p >> 8) & 0xff, a);
            EXPECT_LE(p & 0xff, a);
            opaque += a == 255;
        }
        // A real picture, not an empty or a filled square.
        EXPECT_GT(opaque, c.size * c.size / 2) << c.size;
        // At size 16 more than 128 pixels must be opaque, yet the corner stays fully transparent.
        EXPECT_EQ(c.icon.at(0, 0) >> 24, 0u) << c.size;
    }
}

}  // namespace
}  // namespace ostrel
