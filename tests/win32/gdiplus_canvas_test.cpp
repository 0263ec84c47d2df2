/*
 * Draws simple shapes and text on small surfaces through a GDI+ canvas and then inspects the
 * pixels, which are premultiplied ARGB words. Each drawing test takes a canvas from the factory,
 * draws, and releases the canvas before it looks at the surface; keep that order in new tests,
 * since the pixels are only examined once drawing has ended. The last test leaves the canvas aside
 * and checks which font requests succeed, and which face they end up with.
 */
#include "platform/win32/gdiplus_canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/win32/gdiplus_font_provider.h"

namespace ostrel {
namespace {

constexpr uint32_t kClear = 0;

// The pixels of `s` that are not transparent, as "x,y" rows for messages.
int PaintedCount(const Surface& s) {
    // The whole word is compared, so a pixel with colour left under zero alpha would count as
    // painted too.
    int count = 0;
    for (uint32_t p : s.pixels) count += p != kClear ? 1 : 0;
    return count;
}

TEST(GdiplusCanvas, AliasedRectangleFillsExactlyItsPixels) {
    Surface surface(8, 6);
    GdiplusCanvasFactory factory;
    auto canvas = factory.CreateCanvas(surface);
    ASSERT_NE(canvas, nullptr);
    // Left 2 and width 3 cover columns 2 to 4, top 1 and height 2 cover rows 1 and 2: six pixels,
    // with the right and bottom edges left out.
    canvas->FillRectangle(SolidBrush{0xFF336699u}, 2, 1, 3, 2);
    canvas.reset();
    for (int y = 0; y < surface.height; ++y) {
        for (int x = 0; x < surface.width; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
            EXPECT_EQ(surface.at(x, y), inside ? 0xFF336699u : kClear) << x << "," << y;
        }
    }
}

TEST(GdiplusCanvas, TranslucentFillLandsPremultiplied) {
    Surface surface(4, 4);
    // The factory is a temporary that is gone after this statement, so the canvas has to work
    // without it.
    auto canvas = GdiplusCanvasFactory().CreateCanvas(surface);
    ASSERT_NE(canvas, nullptr);
    canvas->FillRectangle(SolidBrush{0x80FF0000u}, 0, 0, 4, 4);
    canvas.reset();
    const uint32_t p = surface.at(1, 1);
    EXPECT_EQ(p >> 24, 0x80u);
    // Full red at alpha 0x80 is stored as 255 * 128 / 255 = 128, with one step allowed for
    // rounding; red stored without premultiplying would be 0xFF.
    EXPECT_LE(std::abs(static_cast<int>((p >> 16) & 0xFF) - 0x80), 1);
    EXPECT_EQ(p & 0xFFFF, 0u);
}

TEST(GdiplusCanvas, OneWideLineCoversItsRowOnly) {
    Surface surface(10, 7);
    auto canvas = GdiplusCanvasFactory().CreateCanvas(surface);
    ASSERT_NE(canvas, nullptr);
    canvas->DrawLine(Pen{0xFFFFFFFFu, 1}, Point{1, 3}, Point{7, 3});
    canvas.reset();
    for (int y = 0; y < surface.height; ++y) {
        int painted = 0;
        for (int x = 0; x < surface.width; ++x) painted += surface.at(x, y) != kClear ? 1 : 0;
        if (y == 3) {
            // Columns 1 to 6 make six pixels; whether the end point at column 7 is painted as well
            // is left open.
            EXPECT_GE(painted, 6);
        } else {
            EXPECT_EQ(painted, 0) << "row " << y;
        }
    }
}

TEST(GdiplusCanvas, TransformMovesShapesAndResetBringsThemBack) {
    Surface surface(8, 8);
    auto canvas = GdiplusCanvasFactory().CreateCanvas(surface);
    ASSERT_NE(canvas, nullptr);
    Matrix shift;
    shift.dx = 3;
    shift.dy = 2;
    canvas->SetTransform(shift);
    canvas->FillRectangle(SolidBrush{0xFF00FF00u}, 0, 0, 1, 1);
    canvas->ResetTransform();
    canvas->FillRectangle(SolidBrush{0xFF0000FFu}, 0, 0, 1, 1);
    canvas.reset();
    EXPECT_EQ(surface.at(3, 2), 0xFF00FF00u);
    EXPECT_EQ(surface.at(0, 0), 0xFF0000FFu);
    // Exactly two pixels: the shifted one and the one drawn after the reset, with nothing left at
    // the places in between.
    EXPECT_EQ(PaintedCount(surface), 2);
}

TEST(GdiplusCanvas, PolygonFillsAlternately) {
    // Two nested squares in one outline: the inner one is a hole.
    const std::vector<PointF> outline = {{0, 0}, {9, 0}, {9, 9}, {0, 9}, {0, 0},
                                         {3, 3}, {6, 3}, {6, 6}, {3, 6}, {3, 3}};
    Surface surface(10, 10);
    auto canvas = GdiplusCanvasFactory().CreateCanvas(surface);
    ASSERT_NE(canvas, nullptr);
    // Both squares run in the same direction, so a winding fill would paint the inner one too.
    // Under the alternate rule (1, 1) lies inside one outline and is filled, while (4, 4) lies
    // inside two and stays clear.
    canvas->FillPolygon(SolidBrush{0xFFFFFFFFu}, outline);
    canvas.reset();
    EXPECT_NE(surface.at(1, 1), kClear);
    EXPECT_EQ(surface.at(4, 4), kClear);
}

TEST(GdiplusCanvas, NothingToDrawOnGivesNoCanvas) {
    Surface empty;
    EXPECT_EQ(GdiplusCanvasFactory().CreateCanvas(empty), nullptr);
}

TEST(GdiplusCanvas, TextIsMeasuredAndDrawnInItsColour) {
    GdiplusFontProvider fonts;
    FontCreation created = fonts.CreateFont("DejaVu Sans", 10, 0);
    ASSERT_EQ(created.status, FontStatus::Ok);
    Surface surface(80, 24);
    auto canvas = GdiplusCanvasFactory().CreateCanvas(surface);
    ASSERT_NE(canvas, nullptr);
    canvas->SetTextRenderingHint(TextRenderingHint::SingleBitPerPixelGridFit);
    const float one = canvas->MeasureText(*created.font, "W");
    const float three = canvas->MeasureText(*created.font, "WWW");
    EXPECT_GT(one, 0);
    // Twice rather than three times leaves room for space added once per string: with a glyph
    // width w and such a space p, 3w + p exceeds 2(w + p) as soon as w is larger than p.
    EXPECT_GT(three, one * 2);
    EXPECT_EQ(canvas->MeasureText(*created.font, ""), 0);
    canvas->DrawText(*created.font, SolidBrush{0xFFFF0000u}, "Hi", 0, 0);
    canvas.reset();
    EXPECT_GT(PaintedCount(surface), 10);
    // Only the brush's colour, at full or partial coverage (Wine smooths
    // text whatever the hint), premultiplied.
    for (uint32_t p : surface.pixels) {
        if (p != kClear) {
            // Pure red has no green or blue, and premultiplied its red equals its alpha: half
            // coverage gives 0x80800000, for example.
            ASSERT_EQ(p & 0xFFFF, 0u);
            ASSERT_EQ(p >> 24, (p >> 16) & 0xFF);
        }
    }
}

TEST(GdiplusFontProvider, MakesFontsOrSaysWhyNot) {
    const struct {
        const char* face;
        float size;
        FontStatus status;
        FontFaceMatch match;
    } cases[] = {
        {"DejaVu Sans", 9, FontStatus::Ok, FontFaceMatch::Named},
        {"No Face Of This Name", 9, FontStatus::Ok, FontFaceMatch::Closest},
        {"", 9, FontStatus::FontFamilyNotFound, FontFaceMatch::Named},
        {"   ", 9, FontStatus::FontFamilyNotFound, FontFaceMatch::Named},
        {"DejaVu Sans", 0, FontStatus::InvalidParameter, FontFaceMatch::Named},
        {"DejaVu Sans", -3, FontStatus::InvalidParameter, FontFaceMatch::Named},
    };
    GdiplusFontProvider fonts;
    for (const auto& c : cases) {
        FontCreation created = fonts.CreateFont(c.face, c.size, kFontBold);
        EXPECT_EQ(created.status, c.status) << c.face << " " << c.size;
        EXPECT_EQ(created.font != nullptr, c.status == FontStatus::Ok) << c.face;
        // A failed request has no font to describe, so the match column of those rows is never
        // compared.
        if (c.status != FontStatus::Ok) continue;
        EXPECT_EQ(created.match, c.match) << c.face;
        EXPECT_FALSE(created.usedFace.empty()) << c.face;
    }
    // Needs DejaVu Sans to be installed, as do the rows that expect a Named match.
    EXPECT_EQ(fonts.CreateFont("DejaVu Sans", 9, 0).usedFace, "DejaVu Sans");
}

}  // namespace
}  // namespace ostrel
