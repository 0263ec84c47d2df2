/*
 * Moves a fake cursor over four buttons and checks which one is hit and how their states follow.
 * ButtonUnderCursor turns the screen position into skin pixels from the window's place and scale,
 * then tests it against one state frame of each button's image. UpdateButtonStates keeps its
 * result in the buttons themselves, so successive calls build on each other.
 */
#include "shell/button_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/surface.h"
#include "fakes/fake_input.h"
#include "fakes/fake_main_window.h"

namespace ostrel {
namespace {

// The window at (100, 50). Button 0 at (10, 10) with a 90 x 20 strip, so
// 30 x 20 on screen from (110, 60); button 1 at (30, 10) overlaps its right
// third; button 2 has no image and button 3 one too narrow for a frame, both
// over the window's corner.
class ButtonStateTest : public testing::Test {
protected:
    // The buttons are sized once and then filled in, and their images point at the fixture's own
    // surfaces, which live as long as the buttons do.
    ButtonStateTest() {
        window.rect = {100, 50, 260, 210};
        buttons.resize(4);
        buttons[0].x = 10;
        buttons[0].y = 10;
        buttons[0].image = &strip;
        buttons[1].x = 30;
        buttons[1].y = 10;
        buttons[1].image = &strip;
        buttons[3].image = &narrow;
    }

    // The hit is a pointer into buttons, so subtracting the start of the array gives its index; -1
    // stands for no hit.
    int Hit(Point cursor) {
        input.cursor = cursor;
        const ButtonElement* hit = ButtonUnderCursor(buttons, window, input);
        return hit == nullptr ? -1 : static_cast<int>(hit - buttons.data());
    }

    std::vector<ButtonState> States() const {
        std::vector<ButtonState> out;
        for (const ButtonElement& b : buttons) out.push_back(b.state);
        return out;
    }

    Surface strip{90, 20, 0xff808080};
    // 2 / 3 is 0, so a state frame of this image has no width and the button cannot be hit.
    Surface narrow{2, 40, 0xff808080};
    std::vector<ButtonElement> buttons;
    test::FakeMainWindow window;
    test::FakeInput input;
};

TEST_F(ButtonStateTest, HitsOneFrameOfTheImageAndTheFirstListedWins) {
    // The right and bottom edges are exclusive: button 0 covers x 110 to 139 and y 60 to 79, so
    // 140 falls to button 1 alone, and 160 and y 80 to none.
    const struct {
        Point cursor;
        int expected;
    } cases[] = {
        {{110, 60}, 0},  {{139, 79}, 0},  {{135, 70}, 0},  // overlap: the first listed
        {{140, 60}, 1},  {{159, 79}, 1},  {{109, 60}, -1}, {{160, 60}, -1},
        {{110, 80}, -1}, {{110, 59}, -1}, {{100, 50}, -1},  // no image, no frame width
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hit(c.cursor), c.expected) << c.cursor.x << "," << c.cursor.y;
}

TEST_F(ButtonStateTest, AWindowShownAtAnotherSizeHitsInSkinPixels) {
    // At 150 % button 0 (skin x 10..39, y 10..29) covers screen x 115..159
    // and y 65..94 of the window at (100, 50); button 1 goes on to skin 59.
    window.frameScale = 150;
    const struct {
        Point cursor;
        int expected;
    } cases[] = {
        {{115, 65}, 0}, {{159, 94}, 0},  {{114, 65}, -1}, {{115, 64}, -1},
        {{160, 65}, 1}, {{159, 95}, -1}, {{189, 65}, 1},  {{190, 65}, -1},
    };
    // The offset from the window is scaled back and rounded down. At x 159 it is 59, and 59 * 100
    // / 150 gives skin pixel 39, the last of button 0; at 160 it gives 40, which only button 1
    // covers. At x 114 it gives 9, one short of button 0.
    for (const auto& c : cases)
        EXPECT_EQ(Hit(c.cursor), c.expected) << c.cursor.x << "," << c.cursor.y;
}

TEST_F(ButtonStateTest, NothingIsHitWhenThePlacesCannotBeRead) {
    // Shows that this position does hit, so the misses below come from the unreadable cursor or
    // window.
    ASSERT_EQ(Hit({110, 60}), 0);
    input.cursorReadable = false;
    EXPECT_EQ(Hit({110, 60}), -1);
    input.cursorReadable = true;
    window.rectReadable = false;
    EXPECT_EQ(Hit({110, 60}), -1);
    EXPECT_EQ(ButtonUnderCursor({}, window, input), nullptr);
}

TEST_F(ButtonStateTest, HoverAndPressFollowTheCursorExceptWhileClicksPassThrough) {
    const ButtonState N = ButtonState::Normal;
    const ButtonState H = ButtonState::Hover;
    const ButtonState P = ButtonState::Pressed;
    const struct {
        Point cursor;
        bool leftDown;
        bool clickThrough;
        // Tells whether anything changed, not how many buttons did: moving the press from button 0
        // to button 1 alters two states and still gives 1. It is 0 when the call leaves the states
        // as they were.
        int changed;
        std::vector<ButtonState> states;
    } steps[] = {
        {{115, 65}, false, false, 1, {H, N, N, N}},
        {{115, 65}, false, false, 0, {H, N, N, N}},
        {{115, 65}, true, false, 1, {P, N, N, N}},
        {{145, 65}, true, false, 1, {N, P, N, N}},  // the press follows the cursor
        {{145, 65}, false, false, 1, {N, H, N, N}},
        {{145, 65}, false, true, 1, {N, N, N, N}},
        {{145, 65}, true, true, 0, {N, N, N, N}},
        {{145, 65}, false, false, 1, {N, H, N, N}},
        {{300, 65}, false, false, 1, {N, N, N, N}},
    };
    // The steps share the buttons, so their order matters: each one starts from the states the
    // step before left. Turning click-through on, for instance, clears the hover that the previous
    // step set.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        input.cursor = steps[i].cursor;
        input.leftButton = steps[i].leftDown;
        window.clickThrough = steps[i].clickThrough;
        EXPECT_EQ(UpdateButtonStates(buttons, window, input), steps[i].changed) << "step " << i;
        EXPECT_EQ(States(), steps[i].states) << "step " << i;
    }
}

}  // namespace
}  // namespace ostrel
