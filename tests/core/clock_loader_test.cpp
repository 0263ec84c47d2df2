/*
 * Loads clock sections from text and checks which are accepted and how style, colour and sizes end
 * up in the element. The table is run as a parameterised test, one case per row, and a separate
 * test covers the values the table leaves out.
 */
#include "skin/clock_loader.h"

#include <gtest/gtest.h>

#include "support/skin_sections.h"

namespace ostrel {
namespace {

using F = FunctionCode;

// The defaults describe a flat-capped hour hand without offset, so a row names only what differs
// from that. Rejected rows stop at accepted, because no clock is left to compare.
struct ClockCase {
    const char* lines;
    bool accepted;
    F function = F::Hour;
    ClockStyle style = ClockStyle::CapFlat;
    // May be negative, unlike Width and Length, which have to be above zero.
    int offset = 0;
    // The caps follow from the style. CapRound rounds both ends, CapTriangle and CapArrow shape
    // only the far end, and Triangle leaves the pen flat.
    LineCap startCap = LineCap::Flat;
    LineCap endCap = LineCap::Flat;
};

// Every case has Width and Length unless it is about them.
const ClockCase kCases[] = {
    {"Function=Hour\nStyle=CapFlat\nWidth=2\nLength=30\n", true},
    {"Function=Hour\nStyle=CapFlat\nLength=30\n", false},
    {"Function=Hour\nStyle=CapFlat\nWidth=2\n", false},
    {"Function=Hour\nStyle=CapFlat\nWidth=0\nLength=30\n", false},
    {"Function=Hour\nStyle=CapFlat\nWidth=2\nLength=-1\n", false},
    {"Function=Day\nStyle=CapFlat\nWidth=2\nLength=30\n", false},
    {"Style=CapFlat\nWidth=2\nLength=30\n", false},
    {"Function=Hour\nWidth=2\nLength=30\n", false},
    {"Function=Hour\nStyle=Arrow\nWidth=2\nLength=30\n", false},
    {"Function=Hour\nStyle=CapFlat\nWidth=2\nLength=30\nAlpha=0\n", false},
    {"Function=minute\nStyle=capround\nWidth=2\nLength=30\nOffset=-4\n", true, F::Minute,
     ClockStyle::CapRound, -4, LineCap::Round, LineCap::Round},
    {"Function=Second\nStyle=CapTriangle\nWidth=2\nLength=30\nOffset=6\n", true, F::Second,
     ClockStyle::CapTriangle, 6, LineCap::Flat, LineCap::Triangle},
    {"Function=Second\nStyle=CapArrow\nWidth=2\nLength=30\n", true, F::Second,
     ClockStyle::CapArrow, 0, LineCap::Flat, LineCap::ArrowAnchor},
    {"Function=Hour\nStyle=Triangle\nWidth=7\nLength=30\n", true, F::Hour, ClockStyle::Triangle},
};

class ClockSection : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockSection, IsReadOrRejected) {
    const ClockCase& c = GetParam();
    test::SkinSections sections;
    sections.Use(std::string("[Clock]\n") + c.lines);
    // Returns 1 for a rejected section as well; the size of the list tells the two apart.
    ASSERT_EQ(LoadClocks(sections.context, sections.skin), 1);
    ASSERT_EQ(sections.skin.clocks.size(), c.accepted ? 1u : 0u) << c.lines;
    // A rejected section adds no element, so reading clocks[0] would run past the end.
    if (!c.accepted) return;
    const ClockElement& clock = sections.skin.clocks[0];
    EXPECT_EQ(clock.kind, ElementKind::Clock);
    EXPECT_EQ(clock.function, c.function) << c.lines;
    EXPECT_EQ(clock.style, c.style) << c.lines;
    EXPECT_EQ(clock.offset, c.offset) << c.lines;
    EXPECT_EQ(clock.pen.startCap, c.startCap) << c.lines;
    EXPECT_EQ(clock.pen.endCap, c.endCap) << c.lines;
}

// Makes each row a test of its own, so one failing section does not stop the rest.
INSTANTIATE_TEST_SUITE_P(Sections, ClockSection, testing::ValuesIn(kCases));

TEST(LoadClocks, ColourAlphaPlaceAndSizes) {
    test::SkinSections sections;
    sections.Use(
        "[Clock]\nFunction=Minute\nStyle=CapRound\nHandColor=255,0,0\nAlpha=128\nXpos=50\n"
        "Ypos=60\nWidth=3\nLength=40\nZOrder=2\n");
    LoadClocks(sections.context, sections.skin);
    ASSERT_EQ(sections.skin.clocks.size(), 1u);
    const ClockElement& clock = sections.skin.clocks[0];
    // Alpha 128 is 0x80 in the top byte, above the red 0xFF0000. Pen and brush get the same
    // colour, so a stroked and a filled hand look alike.
    EXPECT_EQ(clock.pen.argb, 0x80FF0000u);
    EXPECT_EQ(clock.brush.argb, 0x80FF0000u);
    // Width is stored twice, in the pen and in the element, and both have to agree.
    EXPECT_EQ(clock.pen.width, 3);
    EXPECT_EQ(clock.x, 50);
    EXPECT_EQ(clock.y, 60);
    EXPECT_EQ(clock.width, 3);
    EXPECT_EQ(clock.length, 40);
    EXPECT_EQ(clock.zOrder, 2);
}

}  // namespace
}  // namespace ostrel
