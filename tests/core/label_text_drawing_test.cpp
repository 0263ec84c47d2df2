/*
 * Runs DrawLabelText against a canvas that records what is measured and drawn instead of painting.
 * The cases check where text lands for each alignment, how text over the width limit is shortened,
 * which rendering hint is set, and what happens without a font or with very long text.
 */
#include "render/label_text_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_canvas.h"
#include "fakes/fake_font_provider.h"
#include "render/label_content.h"

namespace ostrel {
namespace {

using test::CanvasOp;
using test::FakeFont;
using test::RecordingCanvas;

FakeFont Font6() {
    FakeFont font;
    font.charWidth = 6;  // the recording canvas measures 6 px per byte
    return font;
}

struct TextCase {
    LabelAlignment alignment;
    int x;
    // 0 means no limit: ten letters are then drawn whole at 60 px.
    int widthLimit;
    std::string text;
    float charWidth;
    // Each text handed to the canvas for measuring, in order; the last is the one that gets drawn.
    std::vector<std::string> measured;
    float drawnX;
};

TEST(DrawLabelText, AlignsByMeasuredWidthAndShortens) {
    using A = LabelAlignment;
    // ABCDEFGH at limit 35 measures 48 px, then 42 and 36 with four and three letters kept, and
    // fits at 30 with two, so right alignment draws it at 100 - 30 = 70. Limit 10 gives the same
    // result: shortening stops at two letters even though the text is still too wide. ABCDE at
    // limit 10 stays whole at 30 px. The Japanese row shows that whole characters are dropped, not
    // bytes.
    const std::vector<TextCase> cases = {
        {A::Left, 10, 0, "abc", 6, {"abc"}, 10},
        {A::Right, 100, 0, "abc", 6, {"abc"}, 82},
        {A::Center, 100, 0, "abc", 6, {"abc"}, 91},
        {A::Center, 100, 0, "abc", 5, {"abc"}, 93},       // 15 / 2 rounds toward zero
        {A::Right, 10, 0, "abcdef", 6, {"abcdef"}, -26},  // not clamped
        {A::Right, 10, 0, "abc", 2.5f, {"abc"}, 3},       // 7.5 measures as 7
        {A::Left, 0, 24, "ABCD", 6, {"ABCD"}, 0},         // exactly the limit
        {A::Left, 0, 0, "ABCDEFGHIJ", 6, {"ABCDEFGHIJ"}, 0},
        {A::Right, 100, 35, "ABCDEFGH", 6, {"ABCDEFGH", "ABCD...", "ABC...", "AB..."}, 70},
        {A::Right, 100, 10, "ABCDEFGH", 6, {"ABCDEFGH", "ABCD...", "ABC...", "AB..."}, 70},
        {A::Left, 0, 10, "ABCDE", 6, {"ABCDE"}, 0},
        {A::Left, 0, 15, "ABCD", 5, {"ABCD", "..."}, 0},
        {A::Left,
         0,
         40,
         "日本語のテキスト",
         6,
         {"日本語のテキスト", "日本語の...", "日本語...", "日本..."},
         0},
    };
    for (const TextCase& c : cases) {
        RecordingCanvas canvas;
        FakeFont font = Font6();
        font.charWidth = c.charWidth;
        const SolidBrush brush{0xFE112233u};
        ASSERT_EQ(DrawLabelText(canvas, brush, LabelQuality::Default, c.alignment, c.x, 7,
                                c.widthLimit, c.text, &font),
                  1);
        EXPECT_EQ(canvas.measured, c.measured) << c.text;
        ASSERT_EQ(canvas.calls.size(), 1u) << c.text;
        const test::CanvasCall& call = canvas.calls[0];
        EXPECT_EQ(call.op, CanvasOp::Text);
        EXPECT_EQ(call.text, c.measured.back()) << c.text;
        EXPECT_EQ(call.x, c.drawnX) << c.text;
        EXPECT_EQ(call.y, 7);
        EXPECT_EQ(call.brush.argb, brush.argb);
        EXPECT_EQ(call.font, &font);
    }
}

TEST(DrawLabelText, QualityChoosesTheRenderingHint) {
    const std::vector<std::pair<LabelQuality, TextRenderingHint>> cases = {
        {LabelQuality::Default, TextRenderingHint::SystemDefault},
        {LabelQuality::NonAntialiased, TextRenderingHint::SingleBitPerPixelGridFit},
        {LabelQuality::Antialiased, TextRenderingHint::AntiAlias},
        {static_cast<LabelQuality>(7), TextRenderingHint::SystemDefault}};
    for (const auto& [quality, hint] : cases) {
        RecordingCanvas canvas;
        // Start from another hint, so the one seen must have been set by the label.
        canvas.SetTextRenderingHint(hint == TextRenderingHint::AntiAlias
                                        ? TextRenderingHint::SystemDefault
                                        : TextRenderingHint::AntiAlias);
        FakeFont font = Font6();
        DrawLabelText(canvas, SolidBrush{}, quality, LabelAlignment::Left, 0, 0, 0, "x", &font);
        ASSERT_EQ(canvas.calls.size(), 1u);
        EXPECT_EQ(canvas.calls[0].textHint, hint) << static_cast<int>(quality);
        // The hint stays set on the canvas after the call; it is not put back.
        EXPECT_EQ(canvas.GetTextRenderingHint(), hint);
    }
}

// A null font returns 0 before anything is measured or drawn.
TEST(DrawLabelText, NothingWithoutAFont) {
    RecordingCanvas canvas;
    EXPECT_EQ(DrawLabelText(canvas, SolidBrush{}, LabelQuality::Default, LabelAlignment::Left, 0, 0,
                            0, "abc", nullptr),
              0);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_TRUE(canvas.measured.empty());
}

TEST(DrawLabelText, DrawsAtMostTheLabelTextLimit) {
    RecordingCanvas canvas;
    FakeFont font = Font6();
    std::string text;
    for (int i = 0; i < 200; ++i) text += "日";  // 600 bytes
    DrawLabelText(canvas, SolidBrush{}, LabelQuality::Default, LabelAlignment::Left, 0, 0, 0, text,
                  &font);
    ASSERT_EQ(canvas.calls.size(), 1u);
    // Each character takes three bytes, so the byte limit is rounded down to a multiple of three:
    // a limit of 100 would keep 99 bytes and never part of a character.
    EXPECT_EQ(canvas.calls[0].text, text.substr(0, kLabelTextMaxBytes / 3 * 3));
}

}  // namespace
}  // namespace ostrel
