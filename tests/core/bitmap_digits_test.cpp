/*
 * Draws short number texts with DrawBitmapDigits and its keyed variant and compares whole frame
 * rows with rows built by hand. MakeStrip and Images supply glyph cells and unit images in solid
 * colours, so a pixel's colour tells which piece it came from. One table of cases serves both
 * functions: the plain one must copy pixels with their alpha, the keyed one must skip the key
 * colour and make the rest opaque.
 */
#include "render/bitmap_digits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel {
namespace {

constexpr int kCell = 3;
constexpr uint32_t kBackground = 0x80402010u;
constexpr uint32_t kRemainder = 0xFFEEEEEEu;  // strip columns past the eleventh cell

// Cell i is a solid colour of its own; cell 0 is fully transparent so a plain
// copy can be seen replacing alpha, cell 1 half transparent.
uint32_t CellColour(int cell) {
    if (cell == 0) return 0x00000000u;
    if (cell == 1) return 0x80000040u;
    return 0xFF000000u | static_cast<uint32_t>(cell * 0x10);
}

// The two extra columns keep the strip's width from being an exact multiple: 3 x 11 + 2 = 35, and
// 35 / 11 still gives cells of 3. A cell width of 0 leaves a strip of just these two columns.
Surface MakeStrip(int cellWidth) {
    Surface strip(cellWidth * kDigitStripCells + 2, 2, kRemainder);
    for (int y = 0; y < strip.height; ++y) {
        for (int x = 0; x < cellWidth * kDigitStripCells; ++x)
            strip.at(x, y) = CellColour(x / cellWidth);
    }
    return strip;
}

struct Piece {
    uint32_t colour;
    int width;
};

// Every unit image has a colour of its own, and the M image is wider than the others, so a layout
// that assumed equal widths would miss its expected position.
struct Images {
    Surface strip = MakeStrip(kCell);
    Surface plain{2, 2, 0xFF00A000u};
    Surface k{2, 2, 0xFF00B000u};
    Surface m{4, 2, 0xFF00C000u};
    Surface g{2, 2, 0xFF00D000u};
};

// Cells 0 to 9 hold the digits and cell 10 the point. Any other character would give a meaningless
// cell, so the expected texts contain digits and points only.
Piece CellPiece(char c) { return {CellColour(c == '.' ? 10 : c - '0'), kCell}; }

std::vector<Piece> DigitPieces(const std::string& digits) {
    std::vector<Piece> pieces;
    for (char c : digits) pieces.push_back(CellPiece(c));
    return pieces;
}

// The frame row expected when `pieces` are laid side by side from `left`.
std::vector<uint32_t> ExpectedRow(int width, int left, const std::vector<Piece>& pieces) {
    std::vector<uint32_t> row(width, kBackground);
    int x = left;
    for (const Piece& p : pieces) {
        for (int i = 0; i < p.width; ++i, ++x) {
            // Columns outside the frame are dropped but still counted, so later pieces keep their
            // places.
            if (x >= 0 && x < width) row[x] = p.colour;
        }
    }
    return row;
}

std::vector<uint32_t> Row(const Surface& s, int y) { return {s.row(y), s.row(y) + s.width}; }

enum class Units { None, PlainOnly, KOnly, All };

// The result points into `images`, which must outlive it.
UnitImages UnitsOf(const Images& images, Units units) {
    switch (units) {
        case Units::None:
            return {nullptr, nullptr, nullptr, nullptr};
        case Units::PlainOnly:
            return {&images.plain, nullptr, nullptr, nullptr};
        case Units::KOnly:
            return {nullptr, &images.k, nullptr, nullptr};
        case Units::All:
            return {&images.plain, &images.k, &images.m, &images.g};
    }
    return {};
}

struct DigitsCase {
    LabelAlignment alignment;
    int x;
    std::string text;
    Units units;
    // Left alignment starts at x. Right alignment subtracts the full width, unit included: "1.5M"
    // is 3 x 3 + 4 = 13 wide, so 20 gives 7. Centring subtracts half the width rounded down: "7"
    // is 3 wide, so 12 gives 11. A start below 0 becomes 0.
    int expectedLeft;
    std::string expectedDigits;
    // A K, M or G in the text selects that image, and a text without one selects the plain image.
    // If the selected image is absent, nothing takes its place: "1.5K" with only the plain image
    // draws no unit.
    char expectedUnit;  // 0, 'P' plain, 'K', 'M', 'G'
};

Piece UnitPiece(const Images& images, char unit) {
    const Surface& s = unit == 'P'   ? images.plain
                       : unit == 'K' ? images.k
                       : unit == 'M' ? images.m
                                     : images.g;
    return {s.at(0, 0), s.width};
}

const std::vector<DigitsCase>& DigitsCases() {
    using A = LabelAlignment;
    // Characters that are neither digit, point nor unit letter take no room, so "1,0 :9" is laid
    // out as 109.
    static const std::vector<DigitsCase> cases = {
        {A::Left, 2, "12.5%", Units::None, 2, "12.5", 0},
        {A::Left, 0, "1,0 :9", Units::None, 0, "109", 0},
        {A::Right, 10, "12.50", Units::None, 0, "12.50", 0},  // 15 wide: clamped at 0
        {A::Right, 24, "42", Units::None, 18, "42", 0},
        {A::Center, 12, "42", Units::None, 9, "42", 0},
        {A::Center, 12, "7", Units::None, 11, "7", 0},
        {A::Left, 1, "1.5K", Units::All, 1, "1.5", 'K'},
        {A::Right, 20, "1.5M", Units::All, 7, "1.5", 'M'},
        {A::Left, 0, "3G", Units::All, 0, "3", 'G'},
        {A::Left, 0, "512", Units::All, 0, "512", 'P'},
        {A::Left, 0, "1.5K", Units::KOnly, 0, "1.5", 0},
        {A::Left, 0, "1.5K", Units::PlainOnly, 0, "1.5", 0},
        {A::Left, 0, "80%", Units::PlainOnly, 0, "80", 'P'},
        {A::Left, 4, "", Units::PlainOnly, 4, "", 'P'},
    };
    return cases;
}

TEST(DrawBitmapDigits, LaysCellsAndUnitImages) {
    const Images images;
    for (const DigitsCase& c : DigitsCases()) {
        // The frame is one row taller than the pieces and drawing starts at row 1, so row 0
        // reveals anything drawn too high.
        Surface frame(24, 3, kBackground);
        ASSERT_EQ(DrawBitmapDigits(frame, c.alignment, c.x, 1, c.text, &images.strip,
                                   UnitsOf(images, c.units)),
                  1);
        std::vector<Piece> pieces = DigitPieces(c.expectedDigits);
        if (c.expectedUnit != 0) pieces.push_back(UnitPiece(images, c.expectedUnit));
        EXPECT_EQ(Row(frame, 0), std::vector<uint32_t>(24, kBackground)) << c.text;
        EXPECT_EQ(Row(frame, 1), ExpectedRow(24, c.expectedLeft, pieces)) << c.text;
        EXPECT_EQ(Row(frame, 2), ExpectedRow(24, c.expectedLeft, pieces)) << c.text;
    }
}

TEST(DrawBitmapDigitsKeyed, LeavesKeyPixelsAndDrawsTheRestOpaque) {
    const Images images;
    const int keyColour = 0x500000;  // blue 0x50: the colour of cell 5
    for (const DigitsCase& c : DigitsCases()) {
        Surface frame(24, 2, kBackground);
        ASSERT_EQ(DrawBitmapDigitsKeyed(frame, UnitsOf(images, c.units), &images.strip, c.alignment,
                                        c.x, 0, c.text, keyColour),
                  1);
        std::vector<Piece> pieces = DigitPieces(c.expectedDigits);
        if (c.expectedUnit != 0) pieces.push_back(UnitPiece(images, c.expectedUnit));
        std::vector<uint32_t> expected = ExpectedRow(24, c.expectedLeft, pieces);
        // Turns the plain expectation into the keyed one. Cell 5 has the key colour and lets the
        // background through; the other drawn pixels become opaque, so the transparent cell 0
        // turns to 0xFF000000 and cell 1 to 0xFF000040.
        for (uint32_t& p : expected) {
            if (p == CellColour(5)) {
                p = kBackground;
            } else if (p != kBackground) {
                p |= 0xFF000000u;
            }
        }
        EXPECT_EQ(Row(frame, 0), expected) << c.text;
    }
}

TEST(DrawBitmapDigits, NeedsAStrip) {
    const Images images;
    Surface frame(8, 2, kBackground);
    const UnitImages units = UnitsOf(images, Units::All);
    EXPECT_EQ(DrawBitmapDigits(frame, LabelAlignment::Left, 0, 0, "12", nullptr, units), 0);
    EXPECT_EQ(DrawBitmapDigitsKeyed(frame, units, nullptr, LabelAlignment::Left, 0, 0, "12", 0), 0);
    // The unit images were available, yet without a strip not even the unit may be drawn.
    EXPECT_EQ(Row(frame, 0), std::vector<uint32_t>(8, kBackground));
}

// A strip of two columns gives 2 / 11 = 0 columns per cell. The digits then take no room and the
// unit lands at x itself, and the call still returns 1.
TEST(DrawBitmapDigits, StripNarrowerThanElevenColumnsDrawsOnlyTheUnit) {
    const Images images;
    const Surface narrow = MakeStrip(0);
    Surface frame(8, 2, kBackground);
    ASSERT_EQ(DrawBitmapDigits(frame, LabelAlignment::Left, 1, 0, "12", &narrow,
                               UnitsOf(images, Units::PlainOnly)),
              1);
    EXPECT_EQ(Row(frame, 0), ExpectedRow(8, 1, {UnitPiece(images, 'P')}));
}

}  // namespace
}  // namespace ostrel
