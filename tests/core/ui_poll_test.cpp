#include "shell/ui_poll.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "fakes/fake_single_instance.h"
#include "shell/app_state.h"
#include "shell/command_ids.h"
#include "shell/monitor_program.h"
#include "support/fake_app_platform.h"

namespace ostrel {
namespace {

using test::FakeAppPlatform;

// The program over fakes, its window at (300, 200), 200 x 100, with or
// without one skin button at (310, 210), 10 x 10 on the screen.
struct Rig {
    FakeAppPlatform fakes;
    AppState state;
    test::FakeSingleInstance instance;
    MonitorProgram program{state, fakes.platform};
    int uiFires = 0;

    Rig(bool reports, int32_t winView, int32_t layer, bool button) {
        fakes.input.reports = reports;
        fakes.input.cursor = {700, 600};
        fakes.files.files[fakes.SettingsPath()] =
            "[Generic]\nWinPosX=300\nWinPosY=200\nWinView=" + std::to_string(winView) +
            "\nLayer=" + std::to_string(layer) + "\n";
        test::AddSkin(fakes, {"Default", {200, 100}, 0xFF336699, false, "250"});
        if (button) {
            const std::string folder = fakes.SkinRoot() + "Default/";
            fakes.files.files[folder + "skin.ini"] +=
                "[ButtonExit]\nFunction=Exit\nBitmap=close.png\nXpos=10\nYpos=10\n";
            fakes.files.files[folder + "close.png"] = "";
            fakes.images.files[folder + "close.png"] = Surface(30, 10, 0xFF808080);
        }
    }
};

// What a user or the desktop does in one UI tick's time.
struct PointerTo {
    Point at;
};
struct Keys {
    bool shift;
    bool ctrl;
};
struct LeftButton {
    bool down;
};
struct PopupMenu {
    bool open;
};
struct PointerReadable {
    bool readable;
};
struct WindowTo {
    Point topLeft;
};
struct Command {
    int id;
};
struct Still {};
using Step =
    std::variant<PointerTo, Keys, LeftButton, PopupMenu, PointerReadable, WindowTo, Command, Still>;

void Apply(Rig& rig, const Step& step) {
    test::FakeInput& input = rig.fakes.input;
    if (const auto* s = std::get_if<PointerTo>(&step)) {
        input.cursor = s->at;
    } else if (const auto* s = std::get_if<Keys>(&step)) {
        input.shift = s->shift;
        input.ctrl = s->ctrl;
    } else if (const auto* s = std::get_if<LeftButton>(&step)) {
        input.leftButton = s->down;
    } else if (const auto* s = std::get_if<PopupMenu>(&step)) {
        // A menu opens and closes with a click.
        input.popupOpen = s->open;
    } else if (const auto* s = std::get_if<PointerReadable>(&step)) {
        input.cursorReadable = s->readable;
    } else if (const auto* s = std::get_if<WindowTo>(&step)) {
        // Moved by the window manager or a panel: no input event.
        Rect& rect = rig.fakes.window.rect;
        rect = {s->topLeft.x, s->topLeft.y, s->topLeft.x + rect.width(),
                s->topLeft.y + rect.height()};
        rig.program.OnMoved();
        return;
    } else if (const auto* s = std::get_if<Command>(&step)) {
        // From a hotkey: the key's raw event comes too.
        rig.program.OnCommand(s->id);
    } else {
        return;
    }
    input.Changed();
}

// One UI tick: the step, the report it causes (the event loop delivers it
// before the tick ends), then the timer if it runs.
void Tick(Rig& rig, const Step& step) {
    Apply(rig, step);
    rig.fakes.input.DeliverReport();
    rig.uiFires += rig.fakes.timers.Fire(UiTimer);
}

// The window's calls but those that set click-through as it already was: a
// reveal over a window that lets clicks in lifts what is not there.
std::vector<test::WindowCall> CallsThatChange(const test::FakeMainWindow& window) {
    std::vector<test::WindowCall> calls;
    for (const test::WindowCall call : window.calls) {
        if (call != test::WindowCall::SetClickThrough) calls.push_back(call);
    }
    return calls;
}

// What the user sees: the window's calls and pixels, the click-through,
// the transparency, the button looks.
void ExpectSameScreen(const Rig& polled, const Rig& reported, const std::string& where) {
    const test::FakeMainWindow& a = polled.fakes.window;
    const test::FakeMainWindow& b = reported.fakes.window;
    EXPECT_EQ(CallsThatChange(a), CallsThatChange(b)) << where;
    EXPECT_EQ(a.visible, b.visible) << where;
    EXPECT_EQ(a.clickThrough, b.clickThrough) << where;
    EXPECT_EQ(a.lastAlpha, b.lastAlpha) << where;
    EXPECT_EQ(a.lastFrame.pixels, b.lastFrame.pixels) << where;
    EXPECT_EQ(polled.state.tick.EffectiveTransparency, reported.state.tick.EffectiveTransparency)
        << where;
    const Skin* sa = polled.state.active.skin.get();
    const Skin* sb = reported.state.active.skin.get();
    ASSERT_TRUE(sa != nullptr && sb != nullptr) << where;
    ASSERT_EQ(sa->buttons.size(), sb->buttons.size()) << where;
    for (std::size_t i = 0; i < sa->buttons.size(); ++i) {
        EXPECT_EQ(sa->buttons[i].state, sb->buttons[i].state) << where << ", button " << i;
    }
}

struct Path {
    const char* name;
    std::vector<Step> steps;
    bool changesMode;  // a command switches the view mode
};

const std::vector<Path>& Paths() {
    static const std::vector<Path> paths = {
        {"the pointer comes over the window and the button and goes",
         {PointerTo{{0, 0}}, PointerTo{{150, 150}}, PointerTo{{250, 180}}, PointerTo{{285, 195}},
          PointerTo{{290, 190}}, PointerTo{{295, 205}}, Still{}, PointerTo{{305, 205}},
          PointerTo{{315, 215}}, Still{}, Still{}, PointerTo{{360, 250}}, PointerTo{{480, 290}},
          PointerTo{{520, 320}}, PointerTo{{700, 600}}},
         false},
        {"pressed outside, dragged over the button, released off it",
         {PointerTo{{600, 500}}, LeftButton{true}, PointerTo{{400, 300}}, PointerTo{{315, 215}},
          Still{}, PointerTo{{330, 250}}, LeftButton{false}, PointerTo{{315, 215}},
          LeftButton{true}, LeftButton{false}, PointerTo{{700, 600}}},
         false},
        {"Ctrl+Shift held over the window, Ctrl let go first",
         {PointerTo{{315, 215}}, Keys{true, false}, Keys{true, true}, Still{}, Keys{true, false},
          Still{}, PointerTo{{450, 250}}, Keys{false, false}, Still{}, Keys{false, true},
          Keys{true, true}, Keys{false, false}, PointerTo{{700, 600}}},
         false},
        {"the window moves under a still pointer",
         {PointerTo{{150, 150}}, Still{}, WindowTo{{140, 140}}, Still{}, WindowTo{{300, 200}},
          Still{}, PointerTo{{315, 215}}, WindowTo{{100, 100}}, Still{}, WindowTo{{300, 200}}},
         false},
        {"a menu open, then the pointer unreadable",
         {PointerTo{{305, 205}}, PopupMenu{true}, PointerTo{{700, 600}}, Still{},
          PointerTo{{305, 205}}, PopupMenu{false}, PointerReadable{false}, PointerTo{{700, 600}},
          Still{}, PointerReadable{true}},
         false},
        {"the view mode switched with the pointer near",
         {PointerTo{{310, 205}}, Command{CmdViewAutoHide}, Still{}, Command{CmdViewAutoTransparent},
          Still{}, PointerTo{{250, 150}}, Command{CmdViewWallpaper}, Keys{true, true},
          Command{CmdViewNormal}, Keys{false, false}, PointerTo{{700, 600}}},
         true},
    };
    return paths;
}

// Every decision of the poll (button looks, reveal, auto-hide,
// auto-transparency) is the same, tick for tick, whether the program polls
// every 100 ms or runs the poll only after a reported change; and once
// nothing moves, the reported program's UI timer has stopped.
TEST(UiPoll, ReportedChangesDecideAsPollingDoes) {
    const int32_t views[] = {0,
                             ViewTopmost,
                             ViewBottom,
                             ViewAutoHide,
                             ViewAutoHide | ViewTopmost,
                             ViewAutoTransparent,
                             ViewAutoTransparent | ViewClickThrough | ViewTopmost,
                             ViewClickThrough | ViewBottom};
    for (const int32_t view : views) {
        for (const int32_t layer : {0, 30}) {
            for (const bool button : {false, true}) {
                for (const Path& path : Paths()) {
                    const std::string name = std::string(path.name) + ", view " +
                                             std::to_string(view) + ", layer " +
                                             std::to_string(layer) +
                                             (button ? ", a button" : ", no button");
                    Rig polled(false, view, layer, button);
                    Rig reported(true, view, layer, button);
                    ASSERT_EQ(polled.program.Run(polled.instance), 0) << name;
                    ASSERT_EQ(reported.program.Run(reported.instance), 0) << name;
                    ExpectSameScreen(polled, reported, name + ", at start");
                    int tick = 0;
                    for (const Step& step : path.steps) {
                        Tick(polled, step);
                        Tick(reported, step);
                        ExpectSameScreen(polled, reported, name + ", tick " + std::to_string(tick));
                        ++tick;
                    }
                    for (int idle = 0; idle < 3; ++idle) {
                        Tick(polled, Still{});
                        Tick(reported, Still{});
                    }
                    ExpectSameScreen(polled, reported, name + ", at rest");
                    EXPECT_TRUE(polled.fakes.timers.IsRunning(UiTimer)) << name;
                    EXPECT_FALSE(reported.fakes.timers.IsRunning(UiTimer)) << name;
                    EXPECT_LT(reported.uiFires, polled.uiFires) << name;
                    // Plain view modes without buttons: no poll could decide
                    // anything, so the timer never ran at all.
                    const bool plain =
                        (view & (ViewAutoHide | ViewAutoTransparent | ViewClickThrough)) == 0;
                    if (plain && !button && !path.changesMode) {
                        EXPECT_EQ(reported.uiFires, 0) << name;
                    }
                }
            }
        }
    }
}

// An input that cannot report its changes (the default) is polled every
// 100 ms while the program is not minimised, as before.
TEST(UiPoll, AnInputWithoutReportsIsPolledWhileNotMinimised) {
    Rig rig(false, 0, 0, false);
    ASSERT_EQ(rig.program.Run(rig.instance), 0);
    EXPECT_FALSE(rig.state.tick.Poll.FollowsInput);
    for (int tick = 0; tick < 5; ++tick) Tick(rig, Still{});
    EXPECT_EQ(rig.uiFires, 5);
    rig.program.OnCommand(CmdToggleMinimise);
    EXPECT_FALSE(rig.fakes.timers.IsRunning(UiTimer));
    rig.program.OnCommand(CmdToggleMinimise);
    EXPECT_EQ(rig.fakes.timers.running.at(UiTimer), UiIntervalMs);
}

// With reports the timer runs from a change until a tick finds none, a
// minimised program hears nothing, and a restored one polls again at once.
TEST(UiPoll, TheTimerRunsFromAReportToTheFirstQuietTick) {
    Rig rig(true, ViewAutoHide, 0, false);
    ASSERT_EQ(rig.program.Run(rig.instance), 0);
    EXPECT_TRUE(rig.state.tick.Poll.FollowsInput);
    // The start showed the window (a poll acted), one poll more finds
    // nothing to do, and the tick after stops the timer.
    for (int tick = 0; tick < 3; ++tick) Tick(rig, Still{});
    EXPECT_FALSE(rig.fakes.timers.IsRunning(UiTimer));
    EXPECT_TRUE(rig.fakes.input.reportAsked);
    const int fires = rig.uiFires;

    Tick(rig, PointerTo{{305, 205}});  // within 20 pixels: hidden
    EXPECT_FALSE(rig.fakes.window.visible);
    // The poll acted, so one more looks again, and the tick after finds
    // nothing to do.
    Tick(rig, Still{});
    EXPECT_TRUE(rig.fakes.timers.IsRunning(UiTimer));
    Tick(rig, Still{});
    EXPECT_FALSE(rig.fakes.timers.IsRunning(UiTimer));
    EXPECT_EQ(rig.uiFires, fires + 3);

    rig.program.OnCommand(CmdToggleMinimise);
    EXPECT_FALSE(rig.fakes.timers.IsRunning(UiTimer));
    Tick(rig, PointerTo{{700, 600}});
    EXPECT_FALSE(rig.fakes.timers.IsRunning(UiTimer));
    rig.program.OnCommand(CmdToggleMinimise);
    EXPECT_TRUE(rig.fakes.timers.IsRunning(UiTimer));
}

// A pointer warped by another client moves without a report: where its
// distance from the window matters, every second sampling tick polls while
// the UI timer rests; with only buttons to hover nothing polls.
TEST(UiPoll, AWarpedPointerIsSeenWithinTwoSamplingTicks) {
    for (const int32_t view : {0, ViewAutoHide, ViewAutoTransparent}) {
        Rig rig(true, view, 0, true);
        ASSERT_EQ(rig.program.Run(rig.instance), 0);
        for (int tick = 0; tick < 3; ++tick) Tick(rig, Still{});
        ASSERT_FALSE(rig.fakes.timers.IsRunning(UiTimer)) << view;
        const std::size_t calls = rig.fakes.window.calls.size();
        rig.fakes.input.cursor = {305, 205};  // near the window, no report
        rig.fakes.timers.Fire(SamplingTimer);
        rig.fakes.timers.Fire(SamplingTimer);
        if (view == ViewAutoHide) {
            EXPECT_FALSE(rig.fakes.window.visible);
        } else if (view == ViewAutoTransparent) {
            EXPECT_NE(rig.state.tick.EffectiveTransparency, 0);
        } else {
            // Only the sampling ticks' own frames.
            EXPECT_EQ(rig.fakes.window.count(test::WindowCall::Hide), 0);
            EXPECT_EQ(rig.state.tick.EffectiveTransparency, 0);
        }
        // A poll that acted starts the timer for the next look.
        EXPECT_EQ(rig.fakes.timers.IsRunning(UiTimer), view != 0) << view;
        EXPECT_GE(rig.fakes.window.calls.size(), calls);
    }
}

}  // namespace
}  // namespace ostrel
