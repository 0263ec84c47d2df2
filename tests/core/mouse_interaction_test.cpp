/*
 * Drives mouse presses, releases and drag ends against fakes of the window, the input, the timers
 * and the file system, and reads the outcome from them. A press hands over a point inside the
 * window and may start a drag, whose state lives in the fixture's DragState. A release carries no
 * point, so the button under it is found from the cursor in the fake input. A button that acts
 * leaves its command in timers.posted, while the capture, layer and calls of the fake window show
 * what a drag did.
 */
#include "shell/mouse_interaction.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "fakes/fake_file_system.h"
#include "fakes/fake_input.h"
#include "fakes/fake_main_window.h"
#include "fakes/fake_timers.h"
#include "base/surface.h"
#include "shell/app_settings.h"
#include "shell/app_state.h"
#include "shell/command_ids.h"

namespace ostrel {
namespace {

using test::WindowCall;

// The window at (100, 100) with two 20 x 20 buttons: an Exit button at
// (0, 0) and a SkinChange button to Blue at (40, 0).
class MouseInteractionTest : public testing::Test {
protected:
    MouseInteractionTest() {
        window.rect = {100, 100, 260, 260};
        window.visible = true;
        buttons.resize(2);
        buttons[0].function = FunctionCode::Exit;
        buttons[0].image = &strip;
        buttons[1].function = FunctionCode::SkinChange;
        buttons[1].targetSkin = "Blue";
        buttons[1].x = 40;
        buttons[1].image = &strip;
        settings.Skin = "Default/skin.ini";
        // This entry makes Blue resolve to a folder inside Default; without it the skin change
        // falls back to a sibling of Default.
        files.files["/opt/skin/Default/Blue/skin.ini"] = "[Background]";
    }

    // The settings are reached through these targets: a click writes the new skin name there, and
    // the tests read it back from the fixture.
    MouseTargets Targets() { return {window, input, timers, buttons, settings, files, folders}; }

    // The cursor gets the screen point and the call gets the same point less the window's corner,
    // so a press at (170, 130) arrives as (70, 30).
    void Press(Point screen) {
        input.cursor = screen;
        PressOnWindow(drag, Targets(), {screen.x - window.rect.left, screen.y - window.rect.top});
    }
    // Needs no earlier Press: a release over a button acts even when nothing was pressed, which
    // the skin change test relies on.
    void Release(Point screen) {
        input.cursor = screen;
        ReleaseOnWindow(drag, Targets());
    }

    Surface strip{60, 20, 0xff808080};
    std::vector<ButtonElement> buttons;
    AppSettings settings;
    test::FakeFileSystem files;
    SkinFolders folders{"/opt/skin/", "/home/u/skin/"};
    test::FakeMainWindow window;
    test::FakeInput input;
    test::FakeTimers timers;
    DragState drag;
};

TEST_F(MouseInteractionTest, APressOutsideTheButtonsStartsADragFromItsPoint) {
    Press({170, 130});
    EXPECT_EQ(drag.Dragging, 1);
    EXPECT_EQ(drag.DragOrigin.x, 70);
    EXPECT_EQ(drag.DragOrigin.y, 30);
    EXPECT_TRUE(window.mouseCaptured);
    EXPECT_EQ(window.count(WindowCall::Raise), 1);
    Release({170, 130});
    EXPECT_EQ(drag.Dragging, 0);
    EXPECT_FALSE(window.mouseCaptured);
    EXPECT_TRUE(timers.posted.empty());
}

TEST_F(MouseInteractionTest, APressOnAButtonNeverDragsAndTheButtonUnderTheReleaseActs) {
    const struct {
        Point press;
        Point release;
        std::deque<int> posted;
    } cases[] = {
        {{105, 105}, {105, 105}, {CmdExit}},
        {{105, 105}, {145, 105}, {CmdReloadSkin}},  // moved to the other button
        {{105, 105}, {200, 200}, {}},               // moved off the buttons
        {{200, 200}, {105, 105}, {CmdExit}},        // a drag that ends over a button
    };
    for (const auto& c : cases) {
        // The cases share one fixture, so the recorded calls and commands are emptied to count
        // those of this case alone.
        window.calls.clear();
        timers.posted.clear();
        // Separates the two kinds of press in the table: x = 105 is on the Exit button, x = 200 is
        // on none.
        const bool onButton = c.press.x < 120;
        Press(c.press);
        EXPECT_EQ(drag.Dragging, onButton ? 0 : 1);
        EXPECT_EQ(window.count(WindowCall::CaptureMouse), onButton ? 0 : 1);
        Release(c.release);
        EXPECT_EQ(timers.posted, c.posted);
        EXPECT_EQ(drag.Dragging, 0);
    }
}

TEST_F(MouseInteractionTest, TheLockStopsDragsButNotButtons) {
    settings.WinLock = 1;
    Press({170, 130});
    EXPECT_EQ(drag.Dragging, 0);
    // A locked window is not raised either, though the same press raises an unlocked one.
    EXPECT_TRUE(window.calls.empty());
    Press({105, 105});
    Release({105, 105});
    EXPECT_EQ(timers.posted, std::deque<int>{CmdExit});
}

TEST_F(MouseInteractionTest, EachButtonFunctionPostsItsCommand) {
    const struct {
        FunctionCode function;
        int command;
    } cases[] = {
        {FunctionCode::SkinChange, CmdReloadSkin},       {FunctionCode::SkinInfo, CmdSkinInfo},
        {FunctionCode::ClearMaxSpeed, CmdClearMaxSpeed}, {FunctionCode::Version, CmdAbout},
        {FunctionCode::Minimum, CmdToggleMinimise},      {FunctionCode::Exit, CmdExit},
    };
    for (const auto& c : cases) {
        timers.posted.clear();
        buttons[0].function = c.function;
        // The point is (10, 10) in the window, inside button 0, the one whose function the loop
        // changes.
        input.cursor = {110, 110};
        ClickButton(Targets());
        EXPECT_EQ(timers.posted, std::deque<int>{c.command});
    }
}

TEST_F(MouseInteractionTest, ASkinChangeButtonSetsTheSkinBeforeTheReload) {
    Press({145, 105});
    Release({145, 105});
    EXPECT_EQ(settings.Skin, "Default/Blue/skin.ini");
    // From there Blue is no longer inside, so the sibling is taken.
    Release({145, 105});
    EXPECT_EQ(settings.Skin, "Default/Blue/skin.ini");
    files.files.clear();
    // With no files left, nothing inside Default matches, and the sibling name Blue/skin.ini is
    // set even though that file is missing too.
    settings.Skin = "Default/skin.ini";
    Release({145, 105});
    EXPECT_EQ(settings.Skin, "Blue/skin.ini");
    EXPECT_EQ(timers.posted, (std::deque<int>{CmdReloadSkin, CmdReloadSkin, CmdReloadSkin}));
}

TEST_F(MouseInteractionTest, TheBottomModeIsLiftedOnlyWhileDragging) {
    const struct {
        int32_t view;
        WindowLayer during;
        WindowLayer after;
    } cases[] = {
        {ViewBottom, WindowLayer::Normal, WindowLayer::Bottom},
        {ViewBottom | ViewClickThrough, WindowLayer::Normal, WindowLayer::Bottom},
        {ViewTopmost, WindowLayer::Topmost, WindowLayer::Topmost},
        {0, WindowLayer::Normal, WindowLayer::Normal},
    };
    for (const auto& c : cases) {
        settings.WinView = c.view;
        // The drag starts from the layer the view asks for, which is also the one the release must
        // bring back.
        window.layer = c.after;
        Press({170, 130});
        EXPECT_EQ(window.layer, c.during) << c.view;
        Release({170, 130});
        EXPECT_EQ(window.layer, c.after) << c.view;
    }
}

TEST_F(MouseInteractionTest, DeactivationEndsOnlyADragInProgress) {
    settings.WinView = ViewBottom;
    window.layer = WindowLayer::Bottom;
    EndDrag(drag, settings, window, DragEnd::Deactivation);
    EXPECT_TRUE(window.calls.empty());
    // This drag lifts the window out of the bottom layer, so finding it at Bottom afterwards shows
    // that deactivation put it back.
    Press({170, 130});
    EndDrag(drag, settings, window, DragEnd::Deactivation);
    EXPECT_EQ(drag.Dragging, 0);
    EXPECT_FALSE(window.mouseCaptured);
    EXPECT_EQ(window.layer, WindowLayer::Bottom);
}

}  // namespace
}  // namespace ostrel
