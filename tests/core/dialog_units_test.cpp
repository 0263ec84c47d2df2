/*
 * Checks the conversion from dialog units to pixels stage by stage: a font measure becomes base
 * units, the base units scale one position and size, and a whole template becomes a DialogState.
 * The first two tests compare against figures worked out by hand, chosen so that rounding matters.
 * The last one picks base units that scale by a whole number, so it can compare each control with
 * its template directly.
 */
#include "platform/dialog_units.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// The first argument is the summed width of 52 letters: 286 / 52 = 5.5 gives 6, while 285 / 52 =
// 5.48 gives 5. The height passes through unchanged.
TEST(DialogUnits, BaseUnitsAverageTheLettersRoundedToNearest) {
    struct Case {
        int letters, height;
        DialogBaseUnits expected;
    } cases[] = {
        {312, 12, {6, 12}},  // exactly 6 per letter
        {285, 15, {5, 15}},  // 5.48 per letter
        {286, 15, {6, 15}},  // 5.5 per letter rounds up
        {0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        const DialogBaseUnits units = BaseUnitsFromFont(c.letters, c.height);
        EXPECT_EQ(units.x, c.expected.x) << c.letters;
        EXPECT_EQ(units.y, c.expected.y) << c.letters;
    }
}

// Right and bottom are the rounded origin plus the rounded size, not the rounded far edge. In the
// first case 23 * 1.5 = 34.5 gives 35 and 79 * 1.5 = 118.5 gives 119, so bottom is 154, whereas
// rounding (23 + 79) * 1.5 would give 153.
TEST(DialogUnits, ScalePositionAndSizeEachRoundedToNearest) {
    struct Case {
        Point at;
        Size size;
        DialogBaseUnits units;
        Rect expected;
    } cases[] = {
        // 6x12 base units: 1.5 px across, 1.5 px down per unit.
        {{126, 23}, {50, 79}, {6, 12}, {189, 35, 189 + 75, 35 + 119}},
        {{11, 7}, {86, 10}, {6, 12}, {17, 11, 17 + 129, 11 + 15}},
        // 7x15: 1.75 across, 1.875 down.
        {{3, 4}, {18, 21}, {7, 15}, {5, 8, 5 + 32, 8 + 39}},
        {{0, 0}, {222, 161}, {7, 15}, {0, 0, 389, 302}},
    };
    for (const Case& c : cases) {
        const Rect r = DialogUnitsToPixels(c.at, c.size, c.units);
        EXPECT_EQ(r.left, c.expected.left) << c.at.x;
        EXPECT_EQ(r.top, c.expected.top) << c.at.y;
        EXPECT_EQ(r.right, c.expected.right) << c.at.x;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.at.y;
    }
}

TEST(DialogUnits, StateHoldsEveryTemplateControlInOrder) {
    DialogTemplate dialog;
    dialog.size = {100, 50};
    dialog.controls = {
        {kNoControlId, ControlKind::GroupBox, {2, 2}, {50, 20}, ""},
        {7, ControlKind::CheckBox, {4, 1}, {30, 10}, "&Tick"},
        {1, ControlKind::DefaultPushButton, {60, 30}, {30, 14}, "OK"},
    };
    // A unit is a quarter of x and an eighth of y, so 8x16 makes it 2 pixels both ways and nothing
    // needs rounding.
    const DialogState state = MakeDialogState(dialog, DialogBaseUnits{8, 16});
    EXPECT_EQ(state.clientSize.width, 200);
    EXPECT_EQ(state.clientSize.height, 100);
    // Fatal on a mismatch, because the loop indexes both lists by the template's count.
    ASSERT_EQ(state.controls.size(), dialog.controls.size());
    for (size_t i = 0; i < dialog.controls.size(); ++i) {
        const DialogControl& t = dialog.controls[i];
        const ControlState& c = state.controls[i];
        EXPECT_EQ(c.id, t.id);
        EXPECT_EQ(c.kind, t.kind);
        EXPECT_EQ(c.text, t.text);
        EXPECT_TRUE(c.enabled);
        EXPECT_EQ(c.rect.left, t.at.x * 2);
        EXPECT_EQ(c.rect.top, t.at.y * 2);
        EXPECT_EQ(c.rect.width(), t.size.width * 2);
        EXPECT_EQ(c.rect.height(), t.size.height * 2);
    }
}

}  // namespace
}  // namespace ostrel
