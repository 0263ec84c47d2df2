/*
 * Feeds [Scale] sections as text to LoadScales and looks at the elements that arrive in the skin.
 * SkinSections holds the context and the skin, and its Use must run before the load. The
 * parameterized table separates sections that are read from those that are dropped, while the last
 * test reads one section's geometry, colour and order.
 */
#include "skin/scale_loader.h"

#include <gtest/gtest.h>

#include "support/skin_sections.h"

namespace ostrel {
namespace {

struct ScaleCase {
    const char* lines;
    // When false, style and points are not compared, so the rejected rows leave them out.
    bool accepted;
    ScaleStyle style = ScaleStyle::Circle;
    int points = 12;
};

// Points may be left out and is then 12. A circle with 24 points is dropped, though a square takes
// 60.
const ScaleCase kCases[] = {
    {"Style=Circle\nRadius=40\nSize=4\n", true},
    {"Style=square\nRadius=40\nSize=4\nPoints=60\n", true, ScaleStyle::Square, 60},
    {"Style=Line\nRadius=40\nSize=4\nPoints=12\nFunction=Exit\n", true, ScaleStyle::Line, 12},
    {"Style=Circle\nRadius=40\nSize=4\nPoints=24\n", false},
    {"Style=Circle\nSize=4\n", false},
    {"Style=Circle\nRadius=40\n", false},
    {"Style=Circle\nRadius=40\nSize=-2\n", false},
    {"Style=Dot\nRadius=40\nSize=4\n", false},
    {"Radius=40\nSize=4\n", false},
    {"Style=Circle\nRadius=40\nSize=4\nAlpha=-1\n", false},
};

class ScaleSection : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleSection, IsReadOrRejected) {
    const ScaleCase& c = GetParam();
    test::SkinSections sections;
    sections.Use(std::string("[Scale]\n") + c.lines);
    // The call returns 1 for a rejected section too: the section is left out of the skin without
    // failing the load.
    ASSERT_EQ(LoadScales(sections.context, sections.skin), 1);
    ASSERT_EQ(sections.skin.scales.size(), c.accepted ? 1u : 0u) << c.lines;
    if (!c.accepted) return;
    EXPECT_EQ(sections.skin.scales[0].kind, ElementKind::Scale);
    EXPECT_EQ(sections.skin.scales[0].style, c.style) << c.lines;
    EXPECT_EQ(sections.skin.scales[0].points, c.points) << c.lines;
}

INSTANTIATE_TEST_SUITE_P(Sections, ScaleSection, testing::ValuesIn(kCases));

TEST(LoadScales, CentreSizesAndMarkColour) {
    test::SkinSections sections;
    sections.Use(
        "[Scale]\nStyle=Circle\nXpos=100\nYpos=90\nRadius=40\nSize=6\nMarkColor=0,255,0\n"
        "Alpha=200\nZOrder=-1\n");
    LoadScales(sections.context, sections.skin);
    ASSERT_EQ(sections.skin.scales.size(), 1u);
    const ScaleElement& scale = sections.skin.scales[0];
    EXPECT_EQ(scale.x, 100);
    EXPECT_EQ(scale.y, 90);
    EXPECT_EQ(scale.radius, 40);
    EXPECT_EQ(scale.size, 6);
    // Alpha=200 is 0xC8 and becomes the top byte; 0,255,0 fills the lower three as red, green and
    // blue.
    EXPECT_EQ(scale.brush.argb, 0xC800FF00u);
    EXPECT_EQ(scale.zOrder, -1);
}

}  // namespace
}  // namespace ostrel
