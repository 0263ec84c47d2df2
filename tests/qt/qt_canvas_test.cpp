/*
 * Draws on small surfaces through the Qt canvas and reads the pixels back to pin down where
 * shapes, line caps and text land. Each Drawing pairs a surface with the canvas bound to it, and
 * what a call sets on that canvas (smoothing, transform, clip, text hint) stays in force for the
 * calls after it. Aliased tests demand exact pixels, while smoothed ones allow a small tolerance
 * or compare two drawings made the same way. The text tests take their fonts from QtFontProvider
 * and judge the box around the ink, since glyph shapes depend on the font.
 */
#include "platform/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/qt/qt_font_provider.h"

namespace ostrel {
namespace {

constexpr uint32_t kRed = 0xFFFF0000u;

uint32_t Alpha(uint32_t p) { return p >> 24; }

// With the default fill of 0 the surface starts transparent, so any pixel with alpha was drawn by
// the test. The surface is declared first because the canvas writes into its memory and has to be
// destroyed before it.
struct Drawing {
    explicit Drawing(int w, int h, uint32_t fill = 0) : surface(w, h, fill) {
        canvas = QtCanvasFactory().CreateCanvas(surface);
    }
    Surface surface;
    std::unique_ptr<Canvas> canvas;
};

TEST(QtCanvas, NoCanvasOnAnEmptySurface) {
    Surface empty;
    // An empty surface gives no canvas at all, so a caller has to test the pointer before drawing.
    EXPECT_EQ(QtCanvasFactory().CreateCanvas(empty), nullptr);
}

// Pixel centres lie on whole coordinates: an aliased 3 x 3 rectangle at (2, 2)
// fills exactly pixels 2..4, written straight into the surface's memory.
TEST(QtCanvas, AliasedRectangleFillsWholePixelsInPlace) {
    Drawing d(8, 8);
    // The address is kept to show that drawing does not move the pixel buffer, which the canvas
    // refers to for its whole life.
    const uint32_t* memory = d.surface.pixels.data();
    ASSERT_NE(d.canvas, nullptr);
    d.canvas->FillRectangle(SolidBrush{kRed}, 2, 2, 3, 3);
    ASSERT_EQ(d.surface.pixels.data(), memory);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x <= 4 && y >= 2 && y <= 4;
            EXPECT_EQ(d.surface.at(x, y), inside ? kRed : 0u) << x << "," << y;
        }
    }
}

// Smoothed, the same rectangle runs from the middle of pixel 2 to the middle
// of pixel 5: those two columns and rows are half covered.
TEST(QtCanvas, AntiAliasedRectangleHalfCoversItsEdgePixels) {
    Drawing d(8, 8);
    d.canvas->SetSmoothingMode(SmoothingMode::AntiAlias);
    d.canvas->FillRectangle(SolidBrush{kRed}, 2, 2, 3, 3);
    EXPECT_EQ(Alpha(d.surface.at(3, 3)), 255u);
    EXPECT_EQ(Alpha(d.surface.at(4, 4)), 255u);
    for (const Point edge : {Point{2, 3}, Point{5, 3}, Point{3, 2}, Point{3, 5}}) {
        EXPECT_NEAR(static_cast<int>(Alpha(d.surface.at(edge.x, edge.y))), 128, 2)
            << edge.x << "," << edge.y;
    }
    EXPECT_EQ(Alpha(d.surface.at(1, 3)), 0u);
    EXPECT_EQ(Alpha(d.surface.at(6, 3)), 0u);
}

TEST(QtCanvas, BlendsOverInPremultipliedAlpha) {
    Drawing d(4, 4, 0xFF0000FFu);
    // Brush colours are not premultiplied: 0x80FF0000 is full red at alpha 128. Premultiplied it
    // adds 255 x 128 / 255 = 128 of red, and the blue below keeps 255 x 127 / 255 = 127.
    d.canvas->FillRectangle(SolidBrush{0x80FF0000u}, 0, 0, 4, 4);
    const uint32_t p = d.surface.at(1, 1);
    EXPECT_EQ(Alpha(p), 0xFFu);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 128, 1);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 127, 1);
}

// Meaningful for opaque colours on a transparent surface, where an alpha between the ends can come
// from smoothing alone. A blank surface gives false too.
bool HasPartialAlpha(const Surface& s) {
    for (uint32_t p : s.pixels) {
        if (Alpha(p) > 0 && Alpha(p) < 255) return true;
    }
    return false;
}

TEST(QtCanvas, SmoothingModePersistsBetweenCalls) {
    Drawing aliased(40, 40);
    // The line is slanted so that smoothing would leave partly covered pixels; without a mode set
    // there must be none.
    aliased.canvas->DrawLine(Pen{kRed, 3}, Point{5, 5}, Point{35, 20});
    EXPECT_FALSE(HasPartialAlpha(aliased.surface));

    Drawing smooth(40, 40);
    smooth.canvas->SetSmoothingMode(SmoothingMode::AntiAlias);
    smooth.canvas->FillRectangle(SolidBrush{kRed}, 0, 0, 1, 1);
    EXPECT_EQ(smooth.canvas->GetSmoothingMode(), SmoothingMode::AntiAlias);
    smooth.canvas->DrawLine(Pen{kRed, 3}, Point{5, 5}, Point{35, 20});
    EXPECT_TRUE(HasPartialAlpha(smooth.surface));
}

// A hand pointing up from (20, 20), turned 90 degrees about that point the way
// the clock painter turns it, lies to the right of the centre.
TEST(QtCanvas, RotatedAntiAliasedLineLandsWhereTurned) {
    Drawing d(40, 40);
    d.canvas->SetSmoothingMode(SmoothingMode::AntiAlias);
    Matrix m;
    // What is prepended last is applied first: the point moves to the origin, turns, and moves
    // back. (20, 8) becomes (0, -12), then (12, 0), then (32, 20).
    PrependTranslation(m, 20, 20);
    PrependRotation(m, 90);
    PrependTranslation(m, -20, -20);
    d.canvas->SetTransform(m);
    d.canvas->DrawLine(Pen{kRed, 3}, Point{20, 20}, Point{20, 8});
    EXPECT_GT(Alpha(d.surface.at(26, 20)), 200u);
    EXPECT_GT(Alpha(d.surface.at(31, 20)), 200u);
    EXPECT_EQ(Alpha(d.surface.at(20, 12)), 0u);
    EXPECT_EQ(Alpha(d.surface.at(26, 24)), 0u);

    // If the turn were still in force, this line would land on row 5 and leave (5, 34) empty.
    d.canvas->ResetTransform();
    d.canvas->DrawLine(Pen{kRed, 3}, Point{5, 39}, Point{5, 30});
    EXPECT_GT(Alpha(d.surface.at(5, 34)), 200u);
    EXPECT_EQ(Alpha(d.surface.at(0, 34)), 0u);
}

// One end cap, with a pixel it must cover and one it must leave empty.
struct CapCase {
    const char* name;
    LineCap cap;
    Point covered;    // must be drawn
    Point uncovered;  // must stay empty
};

class QtCanvasCaps : public testing::TestWithParam<CapCase> {};

// A line of width 8 from (10, 20) to (30, 20), aliased; only the end cap varies.
TEST_P(QtCanvasCaps, ShapesTheEnd) {
    const CapCase& c = GetParam();
    Drawing d(48, 40);
    // The start cap keeps its default, which the last check relies on: nothing may be drawn before
    // x = 10.
    Pen pen{kRed, 8};
    pen.endCap = c.cap;
    d.canvas->DrawLine(pen, Point{10, 20}, Point{30, 20});
    EXPECT_EQ(Alpha(d.surface.at(c.covered.x, c.covered.y)), 255u) << c.name;
    EXPECT_EQ(Alpha(d.surface.at(c.uncovered.x, c.uncovered.y)), 0u) << c.name;
    EXPECT_EQ(Alpha(d.surface.at(9, 20)), 0u) << c.name << ": flat start";
}

// The points tell the caps apart. For the round cap, (33, 20) lies 3 beyond the end, but (33, 16)
// lies 5 from it, outside the radius of 4, where a square cap would reach. For the arrow, (16, 26)
// is 14 behind the tip, where its half width is 8 x 14 / 16 = 7; the line itself reaches just 4 to
// each side, so the arrow alone can cover a pixel 6 below the axis.
INSTANTIATE_TEST_SUITE_P(
    Caps, QtCanvasCaps,
    testing::Values(CapCase{"flat", LineCap::Flat, {29, 20}, {31, 20}},
                    CapCase{"round", LineCap::Round, {33, 20}, {33, 16}},
                    // Reaches half the pen width (4) beyond the end, narrowing.
                    CapCase{"triangle", LineCap::Triangle, {33, 20}, {35, 20}},
                    // Base 16 behind the tip, 8 to each side; the tip is the end.
                    CapCase{"arrow", LineCap::ArrowAnchor, {16, 26}, {31, 20}}));

// Line and caps are one outline filled once: no pixel inside is blended twice
// (darker) or left out (a seam where the pieces meet), turned or not.
TEST(QtCanvas, TranslucentShapedCapsBlendOnce) {
    // The points sit on the line, in the caps and on the joints between them, where an overlap or
    // a gap would show.
    const struct {
        LineCap start, end;
        std::vector<PointF> inside;  // in the unturned line's coordinates
    } cases[] = {
        {LineCap::Round,
         LineCap::Triangle,
         {{8, 20}, {10, 20}, {20, 23}, {30, 20}, {31, 20}, {32, 20}}},
        {LineCap::Flat, LineCap::Triangle, {{11, 20}, {29, 20}, {30, 20}, {31, 20}, {32, 20}}},
        {LineCap::Flat, LineCap::ArrowAnchor, {{12, 20}, {16, 20}, {20, 24}, {26, 20}}},
    };
    for (const float degrees : {0.0f, 30.0f}) {
        for (const auto& c : cases) {
            Drawing d(48, 48);
            d.canvas->SetSmoothingMode(SmoothingMode::AntiAlias);
            Matrix m;
            PrependTranslation(m, 20, 20);
            PrependRotation(m, degrees);
            PrependTranslation(m, -20, -20);
            d.canvas->SetTransform(m);
            Pen pen{0x80FF0000u, 8};
            pen.startCap = c.start;
            pen.endCap = c.end;
            d.canvas->DrawLine(pen, Point{10, 20}, Point{30, 20});
            for (const PointF p : c.inside) {
                // The same matrix that turned the line finds the pixel to read. At 30 degrees (30,
                // 20) maps to about (28.66, 25), so pixel (29, 25) is read.
                const PointF at = MapPoint(m, p);
                const int x = static_cast<int>(std::lround(at.x));
                const int y = static_cast<int>(std::lround(at.y));
                // One layer at alpha 0x80 leaves 128; a second would raise it to about 192, and a
                // seam would lower it.
                EXPECT_NEAR(static_cast<int>(Alpha(d.surface.at(x, y))), 128, 1)
                    << degrees << " degrees, point " << p.x << "," << p.y;
            }
        }
    }
}

TEST(QtCanvas, PolygonFillsAlternately) {
    // Two nested squares in one outline: the inner one is a hole.
    Drawing d(20, 20);
    // Both squares run the same way round, so a winding fill would cover the middle. Counted
    // alternately, (10, 10) lies inside both and stays empty. The link from (2, 2) to (6, 6) is
    // walked there and back, so it encloses nothing.
    const std::vector<PointF> points = {{2, 2}, {17, 2}, {17, 17}, {2, 17}, {2, 2},
                                        {6, 6}, {13, 6}, {13, 13}, {6, 13}, {6, 6}};
    d.canvas->FillPolygon(SolidBrush{kRed}, points);
    EXPECT_EQ(Alpha(d.surface.at(4, 10)), 255u);
    EXPECT_EQ(Alpha(d.surface.at(10, 10)), 0u);
}

TEST(QtCanvas, PolylineAndEllipse) {
    Drawing d(40, 40);
    const std::vector<Point> line = {{2, 30}, {10, 30}, {10, 20}};
    Pen pen{kRed, 2};
    pen.join = LineJoin::Round;
    d.canvas->DrawLines(pen, line);
    d.canvas->FillEllipse(SolidBrush{kRed}, 20, 2, 10, 10);
    EXPECT_EQ(Alpha(d.surface.at(6, 30)), 255u);
    EXPECT_EQ(Alpha(d.surface.at(10, 25)), 255u);
    // (6, 25) is the middle of the straight way from the last point back to the first, so this
    // shows that the outline is left open.
    EXPECT_EQ(Alpha(d.surface.at(6, 25)), 0u);
    EXPECT_EQ(Alpha(d.surface.at(25, 7)), 255u);
    // The corner of the ellipse's bounding box lies outside the ellipse.
    EXPECT_EQ(Alpha(d.surface.at(20, 2)), 0u);
    const std::vector<Point> single = {{1, 1}};
    // A single point makes no line, so nothing is drawn.
    d.canvas->DrawLines(pen, single);
    EXPECT_EQ(Alpha(d.surface.at(1, 1)), 0u);
}

// What ShiftsExactly promises, over many random lines of every pen it holds
// for: moved by whole pixels the line makes the same pixels moved, and inside
// a clip the points within twice the pen's reach of it make what all do.
TEST(QtCanvas, LinesItShiftsExactlyMoveAndClipToTheSamePixels) {
    std::mt19937 random(31);
    const LineCap caps[] = {LineCap::Flat, LineCap::Round};
    const LineJoin joins[] = {LineJoin::Miter, LineJoin::Round};
    const uint32_t colours[] = {0xFFF472B6u, 0xAA34D399u, 0x40FFFFFFu};
    const int width = 150, height = 150;
    // Counts through all twelve pens, 40 rounds each, so the number in a message names one case
    // out of 480.
    int rounds = 0;
    for (const LineCap cap : caps) {
        for (const LineJoin join : joins) {
            for (const uint32_t colour : colours) {
                Pen pen{colour, 1};
                pen.startCap = pen.endCap = cap;
                pen.join = join;
                ASSERT_TRUE(Drawing(1, 1).canvas->ShiftsExactly(pen));
                for (int round = 0; round < 40; ++round, ++rounds) {
                    // With vertical set the line advances along x and swings in y; otherwise the
                    // axes are exchanged.
                    const bool vertical = random() % 2 == 0;
                    const int step = 1 + static_cast<int>(random() % 3);
                    // The shift is one to three whole steps either way, so at most 3 x 3 = 9
                    // pixels.
                    const int shift = (random() % 2 ? 1 : -1) * step * (1 + static_cast<int>(random() % 3));
                    const int count = 20 + static_cast<int>(random() % 20);
                    std::vector<Point> line, moved;
                    for (int k = 0; k < count; ++k) {
                        const int along = 30 + step * k, across = 20 + static_cast<int>(random() % 60);
                        line.push_back(vertical ? Point{along, across} : Point{across, along});
                        moved.push_back(vertical ? Point{along + shift, across}
                                                 : Point{across, along + shift});
                    }
                    Drawing a(width, height, 0xFF203040u), b(width, height, 0xFF203040u);
                    a.canvas->SetSmoothingMode(SmoothingMode::AntiAlias);
                    b.canvas->SetSmoothingMode(SmoothingMode::AntiAlias);
                    a.canvas->DrawLines(pen, line);
                    b.canvas->DrawLines(pen, moved);
                    // The margin of 12 exceeds the largest shift of 9, so the shifted read stays
                    // on the surface.
                    for (int y = 12; y < height - 12; ++y) {
                        for (int x = 12; x < width - 12; ++x) {
                            const uint32_t at = vertical ? b.surface.at(x + shift, y)
                                                         : b.surface.at(x, y + shift);
                            ASSERT_EQ(a.surface.at(x, y), at) << rounds << " at " << x << "," << y;
                        }
                    }
                    // A strip across the line, drawn from the points near it.
                    const int middle = 30 + step * static_cast<int>(random() % count);
                    // Right and bottom are exclusive: the strip is seven pixels wide, from middle
                    // - 3 to middle + 3, and centred on a point of the line.
                    const Rect clip = vertical ? Rect{middle - 3, 0, middle + 4, height}
                                               : Rect{0, middle - 3, width, middle + 4};
                    const int near = 2 * PenReach(pen);
                    std::vector<Point> nearby;
                    for (const Point& p : line) {
                        const int along = vertical ? p.x : p.y;
                        // The position along the line grows with every point, so those kept are
                        // neighbours and still form one unbroken piece. Points farther away may be
                        // dropped because they cannot alter a pixel inside the strip.
                        if (along >= middle - 3 - near && along <= middle + 4 + near) nearby.push_back(p);
                    }
                    Drawing c(width, height, 0xFF203040u);
                    c.canvas->SetSmoothingMode(SmoothingMode::AntiAlias);
                    c.canvas->SetClip(clip);
                    c.canvas->DrawLines(pen, nearby);
                    c.canvas->ResetClip();
                    for (int y = 0; y < height; ++y) {
                        for (int x = 0; x < width; ++x) {
                            const bool inside = x >= clip.left && x < clip.right && y >= clip.top &&
                                                y < clip.bottom;
                            // Inside the clip the shortened line must equal the whole one; outside
                            // it the background must be untouched.
                            ASSERT_EQ(c.surface.at(x, y), inside ? a.surface.at(x, y) : 0xFF203040u)
                                << rounds << " clipped, at " << x << "," << y;
                        }
                    }
                }
            }
        }
    }
    // Wider pens are outlined and filled, and some widths round differently
    // once moved: the canvas does not promise it for them.
    Pen wide{kRed, 2};
    EXPECT_FALSE(Drawing(1, 1).canvas->ShiftsExactly(wide));
}

// Starts inside out, so the first ink pixel sets all four sides. A right side still at -1 means
// that no ink was found.
struct TextBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

TextBox InkBox(const Surface& s) {
    TextBox box;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            if (Alpha(s.at(x, y)) == 0) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

TEST(QtCanvas, TextDrawsBelowAndRightOfItsPoint) {
    QtFontProvider fonts;
    FontCreation made = fonts.CreateFont("ＭＳ Ｐゴシック", 9, 0);
    ASSERT_NE(made.font, nullptr);
    Drawing d(120, 40);
    d.canvas->SetTextRenderingHint(TextRenderingHint::AntiAlias);
    d.canvas->DrawText(*made.font, SolidBrush{0xFE000000u}, "CPU 12% メモリ", 10, 8);
    const TextBox box = InkBox(d.surface);
    // Checked before the other sides, because an empty box still holds its huge starting values.
    ASSERT_GE(box.right, 0) << "no text pixels";
    EXPECT_GE(box.left, 10);
    EXPECT_LE(box.left, 14);
    // The point given is the top left of the text, not its baseline: no ink may lie above row 8,
    // as it would if the glyphs stood on that row.
    EXPECT_GE(box.top, 8);
    EXPECT_LE(box.bottom, 8 + 14);
    EXPECT_EQ(d.canvas->GetTextRenderingHint(), TextRenderingHint::AntiAlias);
}

TEST(QtCanvas, SingleBitTextHasNoPartialPixels) {
    QtFontProvider fonts;
    FontCreation made = fonts.CreateFont("Arial", 12, 0);
    ASSERT_NE(made.font, nullptr);
    Drawing d(120, 40);
    d.canvas->SetTextRenderingHint(TextRenderingHint::SingleBitPerPixelGridFit);
    d.canvas->DrawText(*made.font, SolidBrush{0xFF000000u}, "Sample 0123", 2, 2);
    // Needed beside the next check, which a blank surface would pass as well.
    EXPECT_GE(InkBox(d.surface).right, 0);
    EXPECT_FALSE(HasPartialAlpha(d.surface));
}

TEST(QtCanvas, MeasuresTheWholeTextUpToTheLayoutWidth) {
    QtFontProvider fonts;
    FontCreation made = fonts.CreateFont("Arial", 9, 0);
    ASSERT_NE(made.font, nullptr);
    // The surface is far smaller than the texts, so a width cut to its 4 pixels would fail the
    // checks below.
    Drawing d(4, 4);
    const float one = d.canvas->MeasureText(*made.font, "0");
    const float ten = d.canvas->MeasureText(*made.font, "0000000000");
    EXPECT_GT(one, 3);
    // A padding added once per call would count ten times on the right and once on the left, so
    // the tolerance of 2 leaves little room for it.
    EXPECT_NEAR(ten, 10 * one, 2);
    EXPECT_EQ(d.canvas->MeasureText(*made.font, ""), 0);
    // Words wrap inside the 1000-wide layout, so a long text stops growing.
    std::string words;
    // These are 2000 characters, more than 1000 pixels on one line even at a single pixel each.
    for (int i = 0; i < 400; ++i) words += "word ";
    EXPECT_LE(d.canvas->MeasureText(*made.font, words), 1000);
}

}  // namespace
}  // namespace ostrel
