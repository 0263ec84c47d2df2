/*
 * Draws buttons into small frames and checks which image columns arrive. ButtonImage writes each
 * column's number into its pixels, ShownColumns reads the numbers back from the frame's top row,
 * and ColumnRun builds the list expected. An image holds three state frames side by side, so a
 * state shows up as the first column drawn.
 */
#include "render/button_painter.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// Its alpha is 0x20 while ButtonImage's pixels have 0xFF, so an untouched pixel cannot be mistaken
// for an image column.
constexpr uint32_t kUnder = 0x20202020u;

// Each column of the image names itself.
Surface ButtonImage(int width, int height) {
    Surface image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.at(x, y) = 0xFF000000u | static_cast<uint32_t>(x);
    }
    return image;
}

// The image columns the frame shows from x = 0, or -1 where it shows none.
std::vector<int> ShownColumns(const Surface& frame) {
    std::vector<int> columns;
    for (int x = 0; x < frame.width; ++x) {
        const uint32_t p = frame.at(x, 0);
        // The low 16 bits hold the column number; the mask drops the opaque alpha.
        columns.push_back(p == kUnder ? -1 : static_cast<int>(p & 0xFFFFu));
    }
    return columns;
}

std::vector<int> ColumnRun(int first, int count, int width) {
    // Starts as all -1, so whatever lies past the run is expected to be untouched.
    std::vector<int> columns(width, -1);
    for (int i = 0; i < count; ++i) columns[i] = first + i;
    return columns;
}

TEST(DrawButton, ShowsTheThirdOfTheImageTheStateSelects) {
    const Surface image = ButtonImage(90, 4);
    const struct {
        ButtonState state;
        int first;
    } cases[] = {{ButtonState::Normal, 0}, {ButtonState::Hover, 30}, {ButtonState::Pressed, 60}};
    for (const auto& c : cases) {
        ButtonElement button;
        button.image = &image;
        button.state = c.state;
        Surface frame(40, 5, kUnder);
        DrawButton(frame, button);
        EXPECT_EQ(ShownColumns(frame), ColumnRun(c.first, 30, 40));
        // The image is 4 rows high and the frame 5, so the last row must keep its background.
        EXPECT_EQ(frame.at(0, 4), kUnder);
    }
}

TEST(DrawButton, LeavesTheRemainderColumnsOfAnOddWidthUnshown) {
    // 32 / 3 gives frames of 10 columns: Pressed starts at 20 and shows 20 to 29, and columns 30
    // and 31 belong to no state.
    const Surface image = ButtonImage(32, 1);
    ButtonElement button;
    button.image = &image;
    button.state = ButtonState::Pressed;
    Surface frame(16, 1, kUnder);
    DrawButton(frame, button);
    EXPECT_EQ(ShownColumns(frame), ColumnRun(20, 10, 16));
}

// The copy replaces the pixels, alpha included: a half-transparent hover
// frame leaves no trace once the normal frame is drawn over it.
TEST(DrawButton, RedrawnInStateZeroShowsExactlyFrameZero) {
    Surface image(6, 2, 0x80402010u);
    for (int y = 0; y < 2; ++y) {
        image.at(0, y) = 0xFF0000FFu;
        image.at(1, y) = 0x00000000u;
    }
    ButtonElement button;
    button.image = &image;
    button.x = 1;
    button.y = 1;
    Surface frame(4, 4, kUnder);
    button.state = ButtonState::Hover;
    DrawButton(frame, button);
    button.state = ButtonState::Normal;
    DrawButton(frame, button);
    Surface expected(4, 4, kUnder);
    for (int y = 1; y < 3; ++y) {
        expected.at(1, y) = 0xFF0000FFu;
        // A fully transparent image pixel overwrites the background as well; blending would have
        // left kUnder here.
        expected.at(2, y) = 0;
    }
    EXPECT_EQ(frame.pixels, expected.pixels);
}

TEST(DrawButton, WithoutImageOrWithAStateItHasNoFrameForDrawsNothing) {
    const Surface image = ButtonImage(9, 1);
    ButtonElement bare;
    ButtonElement odd;
    odd.image = &image;
    // No such state exists: with frames 3 wide it would start at column 9, just past the image.
    odd.state = static_cast<ButtonState>(3);
    Surface frame(9, 1, kUnder);
    DrawButton(frame, bare);
    DrawButton(frame, odd);
    EXPECT_EQ(frame.pixels, Surface(9, 1, kUnder).pixels);
}

}  // namespace
}  // namespace ostrel
