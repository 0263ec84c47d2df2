#include "skin/vga_colours.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

struct VgaCase {
    uint32_t pixel;  // premultiplied
    uint32_t expected;
};

class ReduceToVgaColoursTest : public testing::TestWithParam<VgaCase> {};

TEST_P(ReduceToVgaColoursTest, TakesTheNearestColourAndKeepsAlpha) {
    Surface s(1, 1, GetParam().pixel);
    ReduceToVgaColours(s);
    EXPECT_EQ(s.at(0, 0), GetParam().expected) << std::hex << GetParam().pixel;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReduceToVgaColoursTest,
    testing::Values(VgaCase{0xFFFF0000u, 0xFFFF0000u},    // already a VGA colour
                    VgaCase{0xFFF01010u, 0xFFFF0000u},    // near red
                    VgaCase{0xFF7A0505u, 0xFF800000u},    // near maroon
                    VgaCase{0xFFB0B0B8u, 0xFFC0C0C0u},    // near silver
                    VgaCase{0x80780000u, 0x80800000u},    // half alpha, red hue kept
                    VgaCase{0x00000000u, 0x00000000u}));  // transparent left alone

}  // namespace
}  // namespace ostrel
