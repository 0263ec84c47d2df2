/*
 * Checks LoadPictures, which turns the [Picture...] sections of a skin text into PictureElement
 * entries, and PictureCountFor, which settles how many frames a function's strip has. A table
 * drives one parameterised test: each row's text goes through SkinSections into
 * sections.skin.pictures, and the entry found there is compared with the row. A further test loads
 * several sections at once, to show how entries are numbered and how images and selectors are
 * looked up.
 */
#include "skin/picture_loader.h"

#include <gtest/gtest.h>

#include "support/skin_sections.h"

namespace ostrel {
namespace {

using F = FunctionCode;
using D = PictureDirection;

// One section body and the element it must give. The fields after accepted are compared only when
// it is true, so a refused row can stop there. Their defaults are what a section without a
// Function key loads as.
struct PictureCase {
    const char* lines;
    bool accepted;
    F function = F::Picture;
    int selector = 0;
    int pictureCount = 1;
    D direction = D::Horizontal;
    int blink = 0;
};

// A percent function takes its PictureCount, gets 10 when the key is absent or -3, and is cut from
// 150 to 100, while Week stays at 7 whatever the key says. Cpu=total gives selector 0 and no Cpu
// key gives -1; Cpu=257, Interface=21 and Disk=27 each refuse the whole section.
const PictureCase kCases[] = {
    {"Bitmap=logo.png\n", true},
    {"Function=Minute\nBitmap=logo.png\n", false},
    {"Function=Clock\n", false},
    {"Function=cpuusage\n", true, F::CpuUsage, -1, 10},
    {"Function=CpuUsage\nPictureCount=150\n", true, F::CpuUsage, -1, 100},
    {"Function=CpuUsage\nPictureCount=5\nCpu=total\n", true, F::CpuUsage, 0, 5},
    {"Function=CpuUsage\nPictureCount=-3\nCpu=12\n", true, F::CpuUsage, 12, 10},
    {"Function=CpuUsage\nCpu=257\n", false},
    {"Function=CpuDisable\nCpu=2\n", true, F::CpuDisable, 2, 1},
    {"Function=Week\nPictureCount=3\n", true, F::Week, 0, 7},
    {"Function=Month\n", true, F::Month, 0, 12},
    {"Function=Hour\n", true, F::Hour, 0, 24},
    {"Function=AMPM\n", true, F::AMPM, 0, 2},
    {"Function=MemoryFree%\nPictureCount=20\n", true, F::MemoryFreePercent, 0, 20},
    {"Function=NetworkStatus\nInterface=4\n", true, F::NetworkStatus, 4, 3},
    {"Function=NetworkUp\nInterface=21\n", false},
    {"Function=NetworkDisable\nInterface=2\n", true, F::NetworkDisable, 2, 1},
    {"Function=Drive\nDisk=2\n", true, F::Drive, 2, 26},
    {"Function=DiskUsed%\nDisk=27\n", false},
    {"Function=DiskAccess\nPictureCount=9\n", true, F::DiskAccess, 0, 2},
    {"Function=BatteryLife\n", true, F::BatteryLife, 0, 12},
    {"Direction=Length\n", true, F::Picture, 0, 1, D::Vertical},
    {"Direction=vertical\n", true, F::Picture, 0, 1, D::Vertical},
    {"Direction=Up\n", true, F::Picture, 0, 1, D::Horizontal},
    {"Blink=1000\n", true, F::Picture, 0, 1, D::Horizontal, 1},
    {"Blink=500\n", true, F::Picture, 0, 1, D::Horizontal, 0},
    {"Blink=TRUE\n", true, F::Picture, 0, 1, D::Horizontal, 0},
};

class PictureSection : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureSection, IsReadOrRejected) {
    const PictureCase& c = GetParam();
    test::SkinSections sections;
    sections.Use(std::string("[Picture]\n") + c.lines);
    // The result is 1 for a refused section too, so only the size of pictures tells the two
    // outcomes apart.
    ASSERT_EQ(LoadPictures(sections.context, sections.skin), 1);
    ASSERT_EQ(sections.skin.pictures.size(), c.accepted ? 1u : 0u) << c.lines;
    if (!c.accepted) return;
    const PictureElement& p = sections.skin.pictures[0];
    EXPECT_EQ(p.kind, ElementKind::Picture);
    EXPECT_EQ(p.function, c.function) << c.lines;
    EXPECT_EQ(p.selector, c.selector) << c.lines;
    EXPECT_EQ(p.pictureCount, c.pictureCount) << c.lines;
    EXPECT_EQ(p.direction, c.direction) << c.lines;
    EXPECT_EQ(p.blink, c.blink) << c.lines;
}

INSTANTIATE_TEST_SUITE_P(Sections, PictureSection, testing::ValuesIn(kCases));

TEST(LoadPictures, ReadsPlaceImageAndKeyAndCountsOnlyAcceptedSections) {
    test::SkinSections sections;
    sections.AddImage("strip.png", Surface(20, 2, 0xFF00FF00u));
    sections.Use(
        "[Picture1]\nBitmap=strip.png\nXpos=12\nYpos=-3\nZOrder=4\nTransColor=255,0,255\n"
        "[Picture2]\nFunction=Second\n"
        "[Picture3]\nBitmap=missing.png\nFunction=NetworkUp\nInterface=5\n"
        "[Picture4]\nFunction=NetworkUp\nInterface=7\nCpu=40\nDisk=99\n");
    ASSERT_EQ(LoadPictures(sections.context, sections.skin), 1);
    const auto& pictures = sections.skin.pictures;
    // Picture2 is refused because of its function and leaves no gap: Picture3 becomes the entry
    // with index 1.
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].index, 0);
    EXPECT_EQ(pictures[0].zOrder, 4);
    EXPECT_EQ(pictures[0].x, 12);
    EXPECT_EQ(pictures[0].y, -3);
    // Red sits in the lowest byte and blue in the third, so 255,0,255 becomes 16711935.
    EXPECT_EQ(pictures[0].transColor, 255 + 255 * 65536);
    EXPECT_EQ(pictures[0].image, sections.CachedImage("strip.png"));
    // Two null pointers would pass the comparison above, so the image must also exist.
    ASSERT_NE(pictures[0].image, nullptr);
    // A picture whose image does not load stays; it draws nothing.
    EXPECT_EQ(pictures[1].index, 1);
    EXPECT_EQ(pictures[1].image, nullptr);
    EXPECT_EQ(pictures[1].transColor, -1);
    // Only the selector key of its own function counts.
    EXPECT_EQ(pictures[2].selector, 7);
    // The two network pictures name interfaces 5 and 7; the result is 7, not the 2 pictures that
    // show one.
    EXPECT_EQ(sections.skin.shownInterfaceCount, 7);
}

TEST(PictureCountFor, FixedCountsIgnoreTheKey) {
    EXPECT_EQ(PictureCountFor(F::Picture, 40), 1);
    EXPECT_EQ(PictureCountFor(F::DiskDisable, 40), 1);
    // A count of 0 falls back to 10, while 100 is still within the range and kept.
    EXPECT_EQ(PictureCountFor(F::NetworkDown, 0), 10);
    EXPECT_EQ(PictureCountFor(F::DiskFreePercent, 100), 100);
}

}  // namespace
}  // namespace ostrel
