// Font labels drawn through the real canvas and fonts.
#include <gtest/gtest.h>

#include <string>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_font_provider.h"
#include "render/label_text_drawing.h"

namespace ostrel {
namespace {

constexpr uint32_t kInk = 0xFE000000u;  // labels draw with alpha 254

// Both ends stay -1 when nothing was drawn, which fails the lower bounds the tests put on
// ink.left.
struct Ink {
    int left = -1;
    int right = -1;  // inclusive
};

Ink InkColumns(const Surface& s) {
    Ink ink;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            // Any alpha above zero counts as ink, however faint, so the surface has to start fully
            // transparent.
            if ((s.at(x, y) >> 24) == 0) continue;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            if (x > ink.right) ink.right = x;
        }
    }
    return ink;
}

// Members are destroyed in reverse order, so the canvas goes before the surface it draws on and
// the font before its provider. Keep the declarations in this order.
struct LabelDrawing {
    LabelDrawing() : surface(240, 30) {
        canvas = QtCanvasFactory().CreateCanvas(surface);
        made = fonts.CreateFont("ＭＳ Ｐゴシック", 9, 0);
    }
    // The tests pass a widthLimit of 0 to have the text drawn whole.
    int Draw(LabelAlignment alignment, int x, int widthLimit, const std::string& text) {
        return DrawLabelText(*canvas, SolidBrush{kInk}, LabelQuality::Antialiased, alignment, x, 4,
                             widthLimit, text, made.font.get());
    }
    int Width(const std::string& text) {
        // The cast drops the fraction, so positions worked out from this width can be a pixel
        // short; the checks leave room for it.
        return static_cast<int>(canvas->MeasureText(*made.font, text));
    }

    QtFontProvider fonts;
    FontCreation made;
    Surface surface;
    std::unique_ptr<Canvas> canvas;
};

TEST(LabelTextOnQt, JapaneseLabelDrawsWithTheDefaultFace) {
    LabelDrawing d;
    ASSERT_EQ(d.made.status, FontStatus::Ok);
    ASSERT_EQ(d.Draw(LabelAlignment::Left, 10, 0, "メモリ使用率 62%"), 1);
    const Ink ink = InkColumns(d.surface);
    const int width = d.Width("メモリ使用率 62%");
    // Guards against a face that measures next to nothing, for which the bounds below would say
    // little.
    EXPECT_GT(width, 60);
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 10 + width + 1);
}

TEST(LabelTextOnQt, RightAndCentreAlignByTheMeasuredWidth) {
    const std::string text = "CPU 12.5%";
    struct Case {
        LabelAlignment alignment;
        int x;
    };
    for (const Case& c : {Case{LabelAlignment::Right, 200}, Case{LabelAlignment::Center, 120}}) {
        LabelDrawing d;
        ASSERT_EQ(d.Draw(c.alignment, c.x, 0, text), 1);
        const int width = d.Width(text);
        // For a width of 50, right alignment at 200 starts the text at 150, and centring at 120
        // starts it at 95.
        const int left = c.alignment == LabelAlignment::Right ? c.x - width : c.x - width / 2;
        const Ink ink = InkColumns(d.surface);
        // Glyphs sit inside their advance boxes, give or take a pixel of bearing.
        EXPECT_GE(ink.left, left - 1) << static_cast<int>(c.alignment);
        // The first two checks keep the ink inside the box; the next two make it reach close to
        // both ends, so a text cut short or shifted inside the box fails as well.
        EXPECT_LE(ink.right, left + width + 1) << static_cast<int>(c.alignment);
        EXPECT_LE(ink.left, left + 3) << static_cast<int>(c.alignment);
        EXPECT_GE(ink.right, left + width - 4) << static_cast<int>(c.alignment);
    }
}

// A limit that "ABCDEF..." just meets: the label draws exactly that text.
TEST(LabelTextOnQt, WidthLimitDrawsTheFirstShortenedTextThatFits) {
    LabelDrawing shortened;
    const int limit = shortened.Width("ABCDEF...");
    // One more letter must be too wide for the limit; otherwise a longer text would also fit and
    // "ABCDEF..." would not be the right answer.
    ASSERT_LT(limit, shortened.Width("ABCDEFG..."));
    ASSERT_EQ(shortened.Draw(LabelAlignment::Right, 200, limit, "ABCDEFGHIJKLMNOP"), 1);

    LabelDrawing direct;
    ASSERT_EQ(direct.Draw(LabelAlignment::Right, 200, 0, "ABCDEF..."), 1);
    // Both texts end at x 200, so equal pixels mean that the same letters were drawn and that the
    // alignment used the shortened width, not the full one.
    EXPECT_EQ(shortened.surface.pixels, direct.surface.pixels);
}

}  // namespace
}  // namespace ostrel
