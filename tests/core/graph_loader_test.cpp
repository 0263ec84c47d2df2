/*
 * Feeds small [Graph] sections as text through LoadGraphs and checks the graph elements that end
 * up in the skin. A table of sections drives one parameterized test for rejection, defaults and
 * clamping, while two separate tests look at the line pen and at what a rejected section leaves
 * behind. Each case builds its own SkinSections, adds an image if a bar needs one, passes the text
 * to Use and only then loads.
 */
#include "skin/graph_loader.h"

#include <gtest/gtest.h>

#include "support/skin_sections.h"

namespace ostrel {
namespace {

using F = FunctionCode;
using S = GraphStyle;
using D = GraphDirection;
using R = GraphScroll;

// The member defaults are what a plain VerticalBar section for CpuUsage loads as, so a row needs
// to spell out fields only as far as the last one that differs. Initialization goes by position:
// inserting or reordering members shifts the values in the longer rows.
struct GraphCase {
    const char* lines;
    bool accepted;
    F function = F::CpuUsage;
    S style = S::VerticalBar;
    D direction = D::BottomTop;
    R scroll = R::LeftRight;
    // Limited to 600 from above, so 1000 becomes 600, but -2 is kept as it stands. DiskFree% gets
    // 1 even when 50 is asked for.
    int graphCount = 1;
    int offset = 0;
    // Holds the pitch for bar styles and the range for line styles. Pitch=0 is replaced by 1,
    // whereas Range=0 rejects a line section.
    int pitchOrRange = 1;
    // Reverse=true gives 1, while Reverse=1 is not taken as true and gives 0.
    int reverse = 0;
    // For CpuUsage this is -1 without a Cpu key and 0 with Cpu=Total. DiskFree% without a drive
    // key gives 1, and BatteryLife gives 0 even with Cpu=3.
    int selector = -1;
};

// "bar.png" exists in the skin folder.
const GraphCase kCases[] = {
    {"Function=CpuUsage\nBitmap=bar.png\n", false},
    {"Function=CpuUsage\nStyle=Bar\nBitmap=bar.png\n", false},
    {"Style=VerticalBar\nBitmap=bar.png\n", false},
    {"Function=Picture\nStyle=VerticalBar\nBitmap=bar.png\n", false},
    {"Function=CpuUsage\nStyle=VerticalBar\nBitmap=missing.png\n", false},
    {"Function=CpuUsage\nStyle=VerticalBar\n", false},
    {"Function=CpuUsage\nStyle=verticalbar\nBitmap=bar.png\n", true},
    {"Function=CpuUsage\nStyle=VerticalLine\n", false},
    {"Function=CpuUsage\nStyle=VerticalLine\nRange=40\n", true, F::CpuUsage, S::VerticalLine,
     D::BottomTop, R::LeftRight, 1, 0, 40},
    {"Function=CpuUsage\nStyle=VerticalLine\nRange=40\nAlpha=0\n", false},
    {"Function=CpuUsage\nStyle=VerticalLine\nRange=0\n", false},
    {"Function=CpuUsage\nStyle=VerticalBar\nBitmap=bar.png\nAlpha=0\n", true},
    {"Function=CpuUsage\nStyle=VerticalBar\nBitmap=bar.png\nDirection=Left\n", true},
    {"Function=CpuUsage\nStyle=VerticalBar\nBitmap=bar.png\nDirection=down\n", true, F::CpuUsage,
     S::VerticalBar, D::TopBottom},
    {"Function=CpuUsage\nStyle=HorizontalBar\nBitmap=bar.png\nDirection=Left\n", true,
     F::CpuUsage, S::HorizontalBar, D::RightLeft, R::BottomTop},
    {"Function=CpuUsage\nStyle=HorizontalLine\nRange=9\nDirection=Up\nScroll=Down\n", true,
     F::CpuUsage, S::HorizontalLine, D::LeftRight, R::TopBottom, 1, 0, 9},
    {"Function=CpuUsage\nStyle=VerticalBar\nBitmap=bar.png\nScroll=RightLeft\n", true,
     F::CpuUsage, S::VerticalBar, D::BottomTop, R::RightLeft},
    {"Function=CpuUsage\nStyle=VerticalBar\nBitmap=bar.png\nScroll=Up\n", true},
    {"Function=CpuUsage\nStyle=VerticalBar\nBitmap=bar.png\nGraphCount=1000\n", true,
     F::CpuUsage, S::VerticalBar, D::BottomTop, R::LeftRight, 600},
    {"Function=CpuUsage\nStyle=VerticalBar\nBitmap=bar.png\nGraphCount=-2\n", true, F::CpuUsage,
     S::VerticalBar, D::BottomTop, R::LeftRight, -2},
    {"Function=DiskFree%\nStyle=VerticalBar\nBitmap=bar.png\nGraphCount=50\n", true,
     F::DiskFreePercent, S::VerticalBar, D::BottomTop, R::LeftRight, 1, 0, 1, 0, 1},
    {"Function=CpuUsage\nStyle=VerticalBar\nBitmap=bar.png\nOffset=-3\nPitch=0\n", true},
    {"Function=CpuUsage\nStyle=VerticalBar\nBitmap=bar.png\nOffset=3\nPitch=4\n", true,
     F::CpuUsage, S::VerticalBar, D::BottomTop, R::LeftRight, 1, 3, 4},
    {"Function=CpuUsage\nStyle=VerticalBar\nBitmap=bar.png\nReverse=true\n", true, F::CpuUsage,
     S::VerticalBar, D::BottomTop, R::LeftRight, 1, 0, 1, 1},
    {"Function=CpuUsage\nStyle=VerticalBar\nBitmap=bar.png\nReverse=1\n", true},
    {"Function=CpuUsage\nStyle=VerticalBar\nBitmap=bar.png\nCpu=Total\n", true, F::CpuUsage,
     S::VerticalBar, D::BottomTop, R::LeftRight, 1, 0, 1, 0, 0},
    {"Function=NetworkDown\nStyle=VerticalBar\nBitmap=bar.png\nInterface=0\n", false},
    {"Function=BatteryLife\nStyle=VerticalBar\nBitmap=bar.png\nCpu=3\n", true, F::BatteryLife,
     S::VerticalBar, D::BottomTop, R::LeftRight, 1, 0, 1, 0, 0},
};

class GraphSection : public testing::TestWithParam<GraphCase> {};

TEST_P(GraphSection, IsReadOrRejected) {
    const GraphCase& c = GetParam();
    test::SkinSections sections;
    // Only bar.png is registered, so the row that names missing.png finds no image and its section
    // is dropped.
    sections.AddImage("bar.png", Surface(4, 10, 0xFF00FF00u));
    sections.Use(std::string("[Graph]\n") + c.lines);
    // LoadGraphs returns 1 for rejected sections too; acceptance shows only in the number of
    // graphs.
    ASSERT_EQ(LoadGraphs(sections.context, sections.skin), 1);
    ASSERT_EQ(sections.skin.graphs.size(), c.accepted ? 1u : 0u) << c.lines;
    if (!c.accepted) return;
    const GraphElement& g = sections.skin.graphs[0];
    EXPECT_EQ(g.kind, ElementKind::Graph);
    EXPECT_EQ(g.function, c.function) << c.lines;
    EXPECT_EQ(g.style, c.style) << c.lines;
    EXPECT_EQ(g.direction, c.direction) << c.lines;
    EXPECT_EQ(g.scroll, c.scroll) << c.lines;
    EXPECT_EQ(g.graphCount, c.graphCount) << c.lines;
    EXPECT_EQ(g.offset, c.offset) << c.lines;
    EXPECT_EQ(IsBarStyle(g.style) ? g.pitch : g.range, c.pitchOrRange) << c.lines;
    EXPECT_EQ(g.reverse, c.reverse) << c.lines;
    EXPECT_EQ(g.selector, c.selector) << c.lines;
    EXPECT_EQ(g.barImage != nullptr, IsBarStyle(g.style)) << c.lines;
}

INSTANTIATE_TEST_SUITE_P(Sections, GraphSection, testing::ValuesIn(kCases));

// Alpha becomes the top byte of the colour: 300 is held to 255 and gives 0xFF, 128 gives 0x80. A
// width of 0 becomes 1, and without these keys the pen is opaque black and 1 wide.
TEST(LoadGraphs, MakesTheLinePenFromColourAlphaAndWidth) {
    const struct {
        const char* lines;
        uint32_t argb;
        float width;
    } cases[] = {{"", 0xFF000000u, 1},
                 {"LineColor=255,128,0\nAlpha=300\nWidth=3\n", 0xFFFF8000u, 3},
                 {"LineColor=0,0,255\nAlpha=128\nWidth=0\n", 0x800000FFu, 1}};
    for (const auto& c : cases) {
        test::SkinSections sections;
        sections.Use(std::string("[Graph]\nFunction=MemoryUsed%\nStyle=VerticalLine\nRange=9\n") +
                     c.lines);
        LoadGraphs(sections.context, sections.skin);
        ASSERT_EQ(sections.skin.graphs.size(), 1u) << c.lines;
        const Pen& pen = sections.skin.graphs[0].pen;
        EXPECT_EQ(pen.argb, c.argb) << c.lines;
        EXPECT_EQ(pen.width, c.width) << c.lines;
        EXPECT_EQ(pen.join, LineJoin::Round);
    }
}

TEST(LoadGraphs, ARejectedSectionStillRaisesTheShownInterfaceCount) {
    test::SkinSections sections;
    // Graph1 fails because of Range=0, yet its Interface=6 must count. Graph2 then names 2, which
    // must not lower the 6.
    sections.Use(
        "[Graph1]\nFunction=NetworkUp\nStyle=VerticalLine\nRange=0\nInterface=6\n"
        "[Graph2]\nFunction=NetworkUp\nStyle=VerticalLine\nRange=5\nInterface=2\nXpos=3\n"
        "Ypos=4\nZOrder=-2\n");
    LoadGraphs(sections.context, sections.skin);
    ASSERT_EQ(sections.skin.graphs.size(), 1u);
    const GraphElement& g = sections.skin.graphs[0];
    // The rejected section takes up no index, so Graph2 becomes element 0.
    EXPECT_EQ(g.index, 0);
    EXPECT_EQ(g.zOrder, -2);
    EXPECT_EQ(g.x, 3);
    EXPECT_EQ(g.y, 4);
    EXPECT_EQ(sections.skin.shownInterfaceCount, 6);
}

}  // namespace
}  // namespace ostrel
