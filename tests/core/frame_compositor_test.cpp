/*
 * Composes a small skin into a back buffer and compares the frame that reaches a fake window pixel
 * by pixel. Each source has its own colour, so a wrong pixel tells which layer won. The tests
 * follow a frame from drawing to pushing: what a full and a buttons-only frame draw, whether the
 * whole frame or just an area is sent, and what a failed push, a changed transparency or a
 * minimised window does to that. The buffer remembers state between calls, so the order of Compose
 * calls within a test matters.
 */
#include "render/frame_compositor.h"

#include <gtest/gtest.h>

#include "fakes/fake_canvas.h"
#include "fakes/fake_main_window.h"
#include "skin/draw_order.h"
#include "support/fresh_store.h"

namespace ostrel {
namespace {

constexpr uint32_t kBack = 0xFF336699u;
constexpr uint32_t kPictureColour = 0xFF00FF00u;
// Marks a frame nobody has drawn to; finding it unchanged proves that drawing was skipped.
constexpr uint32_t kStale = 0x77777777u;
const uint32_t kButtonFrames[3] = {0xFF0000FFu, 0xFFFF0000u, 0xFFFFFF00u};

// A 12 x 6 background with a hole in its top-left pixel, a 4 x 2 picture at
// (1, 1), a 2 x 2 button at (3, 2) whose ZOrder is below the picture's, and
// a clock hand.
class ComposedSkin : public testing::Test {
protected:
    // The skin keeps pointers to these surfaces, so they have to live as long as it does. Being
    // members of the fixture, they can be altered by a test without touching the skin.
    ComposedSkin() : background(12, 6, kBack), strip(4, 2, kPictureColour), buttonImage(6, 2) {
        background.at(0, 0) = 0;
        for (int x = 0; x < 6; ++x) {
            // The button image is three 2 x 2 frames side by side. x / 2 picks the colour: columns
            // 0 and 1 are the normal state, columns 4 and 5 the pressed one.
            for (int y = 0; y < 2; ++y) buttonImage.at(x, y) = kButtonFrames[x / 2];
        }
        skin.background.image = &background;
        PictureElement picture;
        picture.image = &strip;
        picture.x = 1;
        picture.y = 1;
        picture.zOrder = 5;
        skin.pictures.push_back(picture);
        ButtonElement button;
        button.image = &buttonImage;
        button.x = 3;
        button.y = 2;
        button.zOrder = -5;
        skin.buttons.push_back(button);
        ClockElement clock;
        clock.function = FunctionCode::Second;
        clock.x = 6;
        clock.y = 3;
        skin.clocks.push_back(clock);
        // The order is built from the elements present at this moment, so a test that adds one has
        // to call this again before composing.
        BuildDrawOrder(skin);
        test::FakeCanvasFactory canvases;
        EXPECT_EQ(CreateBackBuffer(buffer, &background, canvases), 1);
        // This is a plain pointer to the canvas that the buffer owns. The factory may go out of
        // scope, but the pointer is good only while the buffer keeps that canvas.
        canvas = canvases.last;
    }

    void Compose(ComposeMode mode, const Skin* which) {
        ComposeFrame(window, buffer, which, *store, request, mode);
    }
    void Compose(ComposeMode mode) { Compose(mode, &skin); }

    // Right and bottom edges are exclusive. Button and picture overlap in the pixels (3, 2) and
    // (4, 2), where the drawing order shows.
    bool InButton(int x, int y) const { return x >= 3 && x < 5 && y >= 2 && y < 4; }
    bool InPicture(int x, int y) const { return x >= 1 && x < 5 && y >= 1 && y < 3; }

    Surface background;
    Surface strip;
    Surface buttonImage;
    Skin skin;
    std::unique_ptr<MetricStore> store = test::FreshStore();
    BackBuffer buffer;
    test::RecordingCanvas* canvas = nullptr;
    test::FakeMainWindow window;
    FrameRequest request;
};

TEST(WindowAlpha, FollowsTheTransparencyLevels) {
    // The alpha is near 255 * (100 - level) / 100, but exact halves go both ways: level 10 gives
    // 229.5 and expects 229, level 30 gives 178.5 and expects 179. Another way of rounding would
    // break some of these rows.
    const int levels[][2] = {{0, 255},  {10, 229}, {20, 204}, {25, 191}, {30, 179}, {35, 166},
                             {40, 153}, {45, 140}, {50, 127}, {55, 115}, {60, 102}, {65, 89},
                             {70, 77},  {75, 64},  {80, 51},  {90, 26},  {100, 0}};
    for (const auto& level : levels) EXPECT_EQ(WindowAlpha(level[0]), level[1]) << level[0];
}

TEST_F(ComposedSkin, AFullFrameDrawsEveryElementWithTheButtonOnTop) {
    request.transparency = 50;
    Compose(ComposeMode::Full);
    ASSERT_EQ(window.count(test::WindowCall::PushFrame), 1);
    EXPECT_EQ(window.lastAlpha, 127);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Later lines override earlier ones, in the order the layers cover each other, so the
            // button comes after the picture.
            uint32_t want = kBack;
            if (InPicture(x, y)) want = kPictureColour;
            if (InButton(x, y)) want = kButtonFrames[0];
            if (x == 0 && y == 0) want = 0;  // the background's hole stays one
            EXPECT_EQ(window.lastFrame.at(x, y), want) << x << "," << y;
        }
    }
    // Pictures and buttons are copied straight into the frame and leave no canvas call; only the
    // hand is drawn as a line.
    ASSERT_EQ(canvas->calls.size(), 1u);  // the clock hand
    EXPECT_EQ(canvas->calls[0].op, test::CanvasOp::Line);
}

// A bitmap-font label "55" at (3, 2) under the button, whose ZOrder is below
// the label's: the button still covers its part.
TEST_F(ComposedSkin, AButtonWithALowerZOrderStillCoversALabel) {
    constexpr uint32_t kDigit = 0xFFABCDEFu;
    const Surface digits(22, 2, kDigit);  // eleven 2 x 2 cells
    LabelElement label;
    label.function = FunctionCode::CpuUsage;
    label.style = LabelStyle::Bitmap;
    label.selector = -1;
    label.format = "{#}";
    label.fontStrip = &digits;
    label.x = 3;
    label.y = 2;
    label.zOrder = 9;
    skin.labels.push_back(label);
    // The label was added after the fixture built its order.
    BuildDrawOrder(skin);
    store->cpuHistory[0] = 55;
    Compose(ComposeMode::Full);
    // Two digits of 2 pixels each cover columns 3 to 6. The button hides columns 3 and 4, and the
    // second digit stays visible in 5 and 6.
    for (int x = 3; x < 7; ++x) {
        for (int y = 2; y < 4; ++y) {
            EXPECT_EQ(window.lastFrame.at(x, y), InButton(x, y) ? kButtonFrames[0] : kDigit)
                << x << "," << y;
        }
    }
}

TEST_F(ComposedSkin, CycleNoneDrawsOnlyTheBackgroundAndTheButtons) {
    request.redrawCycle = 0;
    Compose(ComposeMode::Full);
    for (int y = 0; y < 6; ++y) {
        // Starting at column 1 leaves out the hole at (0, 0), which would not show the background
        // colour.
        for (int x = 1; x < 12; ++x) {
            EXPECT_EQ(window.lastFrame.at(x, y), InButton(x, y) ? kButtonFrames[0] : kBack)
                << x << "," << y;
        }
    }
    EXPECT_TRUE(canvas->calls.empty());
}

TEST_F(ComposedSkin, AButtonsOnlyFrameChangesOnlyTheButtonsRectangles) {
    Compose(ComposeMode::Full);
    // A copy is needed, because the next push replaces the window's last frame.
    const Surface full = window.lastFrame;
    // The skin still points at this same surface, so its new white pixels would be used by any
    // redraw of the picture.
    strip = Surface(4, 2, 0xFFFFFFFFu);  // would show if the picture were drawn again
    skin.buttons[0].state = ButtonState::Pressed;
    // The changed transparency also changes the alpha from 255 to 229, and that makes the second
    // push a whole frame instead of an area.
    request.transparency = 10;
    Compose(ComposeMode::ButtonsOnly);
    ASSERT_EQ(window.count(test::WindowCall::PushFrame), 2);
    EXPECT_EQ(window.lastAlpha, 229);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 12; ++x) {
            EXPECT_EQ(window.lastFrame.at(x, y), InButton(x, y) ? kButtonFrames[2] : full.at(x, y))
                << x << "," << y;
        }
    }
    EXPECT_EQ(canvas->calls.size(), 1u);  // the hand was not drawn again
}

// A second button hangs over the right edge: the area stops at the frame.
TEST_F(ComposedSkin, AButtonsOnlyFrameSendsOnlyTheButtonsAreaWhileTheAlphaHolds) {
    ButtonElement edge;
    edge.image = &buttonImage;
    edge.x = 11;
    edge.y = 4;
    skin.buttons.push_back(edge);
    BuildDrawOrder(skin);
    // The first button covers (3, 2) to (5, 4) and the second (11, 4) to (13, 6). The rectangle
    // round both would end at 13, and the frame's width cuts it to 12.
    const Rect buttons{3, 2, 12, 6};
    const Rect whole{0, 0, 12, 6};
    // The steps build on each other and cannot be reordered. An area is sent only if the last push
    // succeeded and the alpha is the same; otherwise the window needs the whole frame. The push
    // that fails in the fifth step therefore turns the sixth into a whole one.
    const struct {
        ComposeMode mode;
        int transparency;
        bool pushSucceeds;
        test::WindowCall expected;
        Rect area;  // of a PushFrameArea that succeeds
    } steps[] = {
        {ComposeMode::ButtonsOnly, 0, true, test::WindowCall::PushFrame, {}},  // nothing pushed yet
        {ComposeMode::ButtonsOnly, 0, true, test::WindowCall::PushFrameArea, buttons},
        // A full frame sends what it drew again: all of it the first time.
        {ComposeMode::Full, 0, true, test::WindowCall::PushFrameArea, whole},
        {ComposeMode::ButtonsOnly, 50, true, test::WindowCall::PushFrame, {}},  // a new alpha
        {ComposeMode::ButtonsOnly, 50, false, test::WindowCall::PushFrameArea, {}},
        {ComposeMode::ButtonsOnly, 50, true, test::WindowCall::PushFrame, {}},  // the last one failed
    };
    for (const auto& step : steps) {
        request.transparency = step.transparency;
        window.pushSucceeds = step.pushSucceeds;
        Compose(step.mode);
        ASSERT_FALSE(window.calls.empty());
        EXPECT_EQ(window.calls.back(), step.expected) << &step - steps;
        // The area is compared only where a part of the frame was sent with success; the other
        // steps leave it empty in the table.
        if (step.expected != test::WindowCall::PushFrameArea || !step.pushSucceeds) continue;
        EXPECT_EQ(window.lastArea.left, step.area.left) << &step - steps;
        EXPECT_EQ(window.lastArea.top, step.area.top) << &step - steps;
        EXPECT_EQ(window.lastArea.right, step.area.right) << &step - steps;
        EXPECT_EQ(window.lastArea.bottom, step.area.bottom) << &step - steps;
    }
}

// A full frame whose values did not change draws nothing again and sends
// nothing; one whose clock hand moved sends only the hand's part.
TEST_F(ComposedSkin, AFullFrameSendsOnlyWhatChanged) {
    Compose(ComposeMode::Full);
    ASSERT_EQ(window.count(test::WindowCall::PushFrame), 1);
    const std::size_t drawn = canvas->calls.size();
    Compose(ComposeMode::Full);
    // One call in all means that the second frame led to no push of either kind.
    EXPECT_EQ(window.calls.size(), 1u);
    EXPECT_EQ(canvas->calls.size(), drawn);
    // Adding 7 modulo 60 always gives a different second and keeps it within 0 to 59, whatever
    // time the store started with.
    store->localTime.second = static_cast<uint16_t>((store->localTime.second + 7) % 60);
    Compose(ComposeMode::Full);
    ASSERT_EQ(window.count(test::WindowCall::PushFrameArea), 1);
    EXPECT_GT(canvas->calls.size(), drawn);
}

TEST_F(ComposedSkin, NothingIsComposedOrPushedWhileMinimisedOrWithoutASkin) {
    buffer.frame = Surface(12, 6, kStale);
    for (const ComposeMode mode : {ComposeMode::Full, ComposeMode::ButtonsOnly}) {
        // The two reasons to skip are tried one at a time: first no skin with the window shown,
        // then a valid skin with the window minimised.
        Compose(mode, nullptr);
        request.minimised = true;
        Compose(mode);
        request.minimised = false;
    }
    EXPECT_EQ(window.count(test::WindowCall::PushFrame), 0);
    EXPECT_EQ(buffer.frame.pixels, Surface(12, 6, kStale).pixels);
    EXPECT_TRUE(canvas->calls.empty());
}

TEST_F(ComposedSkin, AFailedPushIsSilentAndTheNextOneTriesAgain) {
    window.pushSucceeds = false;
    Compose(ComposeMode::Full);
    window.pushSucceeds = true;
    Compose(ComposeMode::ButtonsOnly);
    // Failed pushes are counted too, so this is the failed one plus the repeat.
    EXPECT_EQ(window.count(test::WindowCall::PushFrame), 2);
    // The repeat was a buttons-only frame, so the picture's pixel can only come from the full
    // frame composed before. A failed push must not discard what was drawn.
    EXPECT_EQ(window.lastFrame.at(1, 1), kPictureColour);
}

TEST_F(ComposedSkin, ABackgroundWithoutImageLeavesTheFrameAsItWas) {
    buffer.frame = Surface(12, 6, kStale);
    DrawBackground(buffer, SkinBackground{});
    EXPECT_EQ(buffer.frame.pixels, Surface(12, 6, kStale).pixels);
    DrawBackground(buffer, skin.background);
    // Equality includes the hole: the background is copied over the old pixels, not blended, or
    // the stale colour would remain at (0, 0).
    EXPECT_EQ(buffer.frame.pixels, background.pixels);
}

TEST(CreateBackBuffer, IsTheBackgroundsSizeFullyTransparentWithACanvas) {
    const Surface background(7, 3, 0xFFFFFFFFu);
    test::FakeCanvasFactory canvases;
    BackBuffer buffer;
    ASSERT_EQ(CreateBackBuffer(buffer, &background, canvases), 1);
    EXPECT_EQ(buffer.frame.width, 7);
    EXPECT_EQ(buffer.frame.height, 3);
    // A new surface without a fill colour is all zero, so none of the white background may have
    // been copied in yet.
    EXPECT_EQ(buffer.frame.pixels, Surface(7, 3).pixels);
    EXPECT_EQ(buffer.canvas.get(), canvases.last);

    const Surface empty;
    EXPECT_EQ(CreateBackBuffer(buffer, &empty, canvases), 0);
    // The earlier successful call left a canvas behind; a refused background has to drop it
    // instead of keeping the old one.
    EXPECT_EQ(buffer.canvas, nullptr);
    EXPECT_EQ(CreateBackBuffer(buffer, nullptr, canvases), 0);
    canvases.fail = true;
    EXPECT_EQ(CreateBackBuffer(buffer, &background, canvases), 0);
    // When only the canvas cannot be made, the frame is given up as well, so the buffer is never
    // left half built.
    EXPECT_TRUE(buffer.frame.empty());
    EXPECT_EQ(buffer.canvas, nullptr);
}

}  // namespace
}  // namespace ostrel
