#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "platform/win32/win32_input.h"
#include "platform/win32/win32_screens.h"
#include "platform/win32/win32_timers.h"

namespace ostrel {
namespace {

// Timer 2 is the deadline: a loop that never gets what it waits for ends
// with this code instead of hanging. Timer 3 ends a run that went well.
constexpr int kDeadlineTimer = 2;
constexpr int kDeadlineExit = 99;
constexpr int kEndTimer = 3;

class Recorder : public TimerEvents {
public:
    explicit Recorder(Win32Timers& timers) : timers_(timers) {}
    std::vector<int> commands;
    int ticks = 0;
    int stopAfterTicks = 0;  // timer 1 stops itself after this many, 0 never
    // What a command does next, set by each test.
    void (*onCommand)(Recorder&, int) = nullptr;
    Win32Timers& timers() { return timers_; }

    void OnTimer(int timerId) override {
        if (timerId == kDeadlineTimer || timerId == kEndTimer) {
            timers_.Quit(timerId == kEndTimer ? 0 : kDeadlineExit);
            return;
        }
        ++ticks;
        if (ticks == stopAfterTicks) {
            timers_.StopTimer(timerId);
            // Ticks of timer 1 after the stop would show in the count.
            timers_.StartTimer(kEndTimer, 200);
        }
    }
    void OnCommand(int commandId) override {
        commands.push_back(commandId);
        if (onCommand != nullptr) onCommand(*this, commandId);
    }

private:
    Win32Timers& timers_;
};

TEST(Win32Timers, CommandsComeInTheOrderPostedAndQuitGivesTheExitCode) {
    Win32Timers timers;
    ASSERT_TRUE(timers.isReady());
    Recorder recorder(timers);
    timers.SetEvents(&recorder);
    recorder.onCommand = [](Recorder& r, int id) {
        // Posted from a handler: after everything posted before it.
        if (id == 1) r.timers().PostCommand(4);
        if (id == 4) r.timers().Quit(5);
    };
    timers.PostCommand(1);
    timers.PostCommand(2);
    timers.PostCommand(3);
    EXPECT_TRUE(recorder.commands.empty());  // nothing arrives during the posting call
    ASSERT_EQ(timers.StartTimer(kDeadlineTimer, 5000), 1);
    EXPECT_EQ(timers.Run(), 5);
    EXPECT_EQ(recorder.commands, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Win32Timers, ATimerTicksUntilStopped) {
    Win32Timers timers;
    Recorder recorder(timers);
    timers.SetEvents(&recorder);
    recorder.stopAfterTicks = 3;
    ASSERT_EQ(timers.StartTimer(1, 10), 1);
    ASSERT_EQ(timers.StartTimer(kDeadlineTimer, 5000), 1);
    EXPECT_EQ(timers.Run(), 0);
    EXPECT_EQ(recorder.ticks, 3);
}

TEST(Win32Timers, RefusesTimersThatCannotRun) {
    Win32Timers timers;
    EXPECT_EQ(timers.StartTimer(1, 0), 0);
    EXPECT_EQ(timers.StartTimer(0, 100), 0);
    EXPECT_EQ(timers.StartTimer(1, 100), 1);
    timers.StopTimer(1);
}

TEST(Win32Input, ReadsTheCursorAndNoMenuIsOpen) {
    Win32Input input;
    Point cursor{-12345, -12345};
    EXPECT_EQ(input.CursorPosition(cursor), 1);
    EXPECT_NE(cursor.x, -12345);
    EXPECT_FALSE(input.IsPopupMenuOpen());
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

TEST(Win32Screens, GivesTheMonitorOfAWindowOrTheWholeDesktop) {
    Win32Screens screens;
    Rect primary;
    Rect primaryWork;
    ASSERT_EQ(screens.MonitorAndWorkArea(Rect{10, 10, 50, 50}, &primary, &primaryWork), 1);
    EXPECT_TRUE(Inside(Rect{10, 10, 50, 50}, primary));
    EXPECT_TRUE(Inside(primaryWork, primary));
    EXPECT_GT(primaryWork.width(), 0);
    // Far from every monitor: the whole desktop, and the primary work area.
    Rect desktop;
    Rect work;
    ASSERT_EQ(screens.MonitorAndWorkArea(Rect{-90000, -90000, -89000, -89000}, &desktop, &work), 1);
    EXPECT_EQ(desktop.left, GetSystemMetrics(SM_XVIRTUALSCREEN));
    EXPECT_EQ(desktop.width(), GetSystemMetrics(SM_CXVIRTUALSCREEN));
    EXPECT_TRUE(Inside(primary, desktop));
    EXPECT_EQ(work.left, primaryWork.left);
    EXPECT_EQ(work.bottom, primaryWork.bottom);
    // Either output may be left out.
    EXPECT_EQ(screens.MonitorAndWorkArea(Rect{10, 10, 50, 50}, nullptr, nullptr), 1);
}

}  // namespace
}  // namespace ostrel
