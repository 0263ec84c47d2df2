/*
 * Checks the readers that turn the keys of one skin section into selectors, opacity, header fields
 * and a position. The selector and alpha readers return 1 when they accept a section and pass the
 * value back through a reference, or return 0 to reject it. The tables therefore compare the value
 * only for accepted lines, and each test parses its lines through OneSection.
 */
#include "skin/element_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "skin/skin.h"
#include "skin/skin_document.h"

namespace ostrel {
namespace {

// The handle of the one [Label] section made of these lines.
struct OneSection {
    // The handle goes in as 0 and NextSection leaves the section's own handle in it. It is
    // meaningful only together with this document, so tests pass both from the same object.
    explicit OneSection(const std::string& lines) {
        AddSkinDocumentText(document, "[Label]\n" + lines);
        NextSection(document, "Label", handle);
    }
    SkinDocument document;
    int handle = 0;
};

struct SelectorCase {
    const char* lines;
    int accepted;
    int value;  // when accepted
};

class CpuSelector : public testing::TestWithParam<SelectorCase> {};

// A missing key gives -1, yet writing Cpu=-1 is rejected, so -1 can only mean that no processor
// was named. Total in either case gives 0, and the highest number accepted is 256. Text is read by
// its leading digits: "2nd" gives 2, and "first", having none, gives 0.
TEST_P(CpuSelector, AcceptsTheWholeSystemTotalAndProcessors1To12) {
    const OneSection s(GetParam().lines);
    // Not an expected value in the table, so a reader that accepts without storing anything is
    // caught.
    int cpu = 99;
    EXPECT_EQ(ReadCpuSelector(s.document, s.handle, cpu), GetParam().accepted) << GetParam().lines;
    if (GetParam().accepted) {
        EXPECT_EQ(cpu, GetParam().value) << GetParam().lines;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CpuSelector,
                         testing::Values(SelectorCase{"", 1, -1}, SelectorCase{"Cpu=Total", 1, 0},
                                         SelectorCase{"Cpu=tOTAL", 1, 0},
                                         SelectorCase{"Cpu=3", 1, 3}, SelectorCase{"Cpu=12", 1, 12},
                                         SelectorCase{"Cpu=0", 1, 0}, SelectorCase{"Cpu=256", 1, 256}, SelectorCase{"Cpu=257", 0, 0},
                                         SelectorCase{"Cpu=-1", 0, 0},
                                         SelectorCase{"Cpu=2nd", 1, 2},
                                         SelectorCase{"Cpu=first", 1, 0}));

class DiskSelector : public testing::TestWithParam<SelectorCase> {};

// Unlike the processor selector, 0 is rejected here, and a missing key means drive 1.
TEST_P(DiskSelector, AcceptsDrives1To26) {
    const OneSection s(GetParam().lines);
    int disk = 99;
    EXPECT_EQ(ReadDiskSelector(s.document, s.handle, disk), GetParam().accepted)
        << GetParam().lines;
    if (GetParam().accepted) {
        EXPECT_EQ(disk, GetParam().value);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DiskSelector,
                         testing::Values(SelectorCase{"", 1, 1}, SelectorCase{"Disk=26", 1, 26},
                                         SelectorCase{"Disk=27", 0, 0},
                                         SelectorCase{"Disk=0", 0, 0}));

class AlphaRule : public testing::TestWithParam<SelectorCase> {};

// Too large is corrected but too small is refused: 256 becomes 255, while 0 and -5 reject the
// section. Without the key the element is fully opaque.
TEST_P(AlphaRule, ClampsHighAndRejectsNonPositive) {
    const OneSection s(GetParam().lines);
    int alpha = 0;
    EXPECT_EQ(ReadElementAlpha(s.document, s.handle, alpha), GetParam().accepted)
        << GetParam().lines;
    if (GetParam().accepted) {
        EXPECT_EQ(alpha, GetParam().value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlphaRule,
    testing::Values(SelectorCase{"", 1, 255}, SelectorCase{"Alpha=128", 1, 128},
                    SelectorCase{"Alpha=1", 1, 1}, SelectorCase{"Alpha=256", 1, 255},
                    SelectorCase{"Alpha=9999", 1, 255}, SelectorCase{"Alpha=0", 0, 0},
                    SelectorCase{"Alpha=-5", 0, 0}));

// Interface numbers raise shownInterfaceCount as soon as they pass the range
// check, whatever becomes of their section.
TEST(InterfaceSelector, RaisesTheShownCountOnlyForNumbersInRange) {
    const struct {
        const char* lines;
        int accepted;
        int shownAfter;
    } steps[] = {{"Interface=3", 1, 3},  {"Interface=5", 1, 5}, {"Interface=25", 0, 5},
                 {"Interface=0", 0, 5},  {"Interface=4", 1, 5}, {"", 1, 5},
                 {"Interface=20", 1, 20}};
    // One skin serves all steps, so their order matters. The count only rises: 3, then 5; the
    // rejected 25 and 0, the smaller 4 and the missing key leave it at 5, and 20 raises it again.
    Skin skin;
    for (const auto& step : steps) {
        const OneSection s(step.lines);
        int number = 0;
        EXPECT_EQ(ReadInterfaceSelector(s.document, s.handle, skin, number), step.accepted)
            << step.lines;
        EXPECT_EQ(skin.shownInterfaceCount, step.shownAfter) << step.lines;
    }
}

TEST(ElementHeaderRule, ReadsZOrderAndPosition) {
    const OneSection s("ZOrder=-7\nXpos=12\nYpos=34");
    LabelElement label;
    ReadElementHeader(s.document, s.handle, 4, label);
    EXPECT_EQ(label.kind, ElementKind::Label);
    EXPECT_EQ(label.index, 4);
    EXPECT_EQ(label.zOrder, -7);
    const Point at = ReadElementPosition(s.document, s.handle);
    EXPECT_EQ(at.x, 12);
    EXPECT_EQ(at.y, 34);
    const OneSection empty("");
    // The same label is reused with its ZOrder still at -7, which shows that a missing key writes
    // 0 instead of leaving the old value.
    ReadElementHeader(empty.document, empty.handle, 0, label);
    EXPECT_EQ(label.zOrder, 0);
    EXPECT_EQ(ReadElementPosition(empty.document, empty.handle).x, 0);
}

TEST(MakeArgb, PutsAlphaAboveRedGreenBlue) {
    // The colour keeps red in its lowest byte, the result keeps blue there, so the two change
    // places. For 10, 20, 30 with alpha 1 the bytes from the top are 01, 0A, 14, 1E.
    const struct {
        int colour, alpha;
        uint32_t argb;
    } cases[] = {{255, 128, 0x80FF0000u},          // 255,0,0
                 {255 * 65536, 255, 0xFF0000FFu},  // 0,0,255
                 {10 + 20 * 256 + 30 * 65536, 1, 0x010A141Eu},
                 {0, 254, 0xFE000000u}};
    for (const auto& c : cases) EXPECT_EQ(MakeArgb(c.colour, c.alpha), c.argb) << c.colour;
}

}  // namespace
}  // namespace ostrel
