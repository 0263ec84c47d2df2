/*
 * Checks posting, timers and quitting by acting from inside the callbacks while Run is looping.
 * The fixture attaches a recorder that notes each id and then calls the hook a test has set. Run
 * returns the value given to Quit, so a hook has to quit at some point unless Quit came first.
 */
#include "platform/qt/qt_timers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "qt/event_wait.h"

namespace ostrel {
namespace {

// Ids are recorded before the hook runs, so the command that quits is itself in the list.
class ScriptedEvents : public TimerEvents {
public:
    void OnTimer(int id) override {
        timers.push_back(id);
        if (onTimer) onTimer(id);
    }
    void OnCommand(int id) override {
        commands.push_back(id);
        if (onCommand) onCommand(id);
    }
    std::vector<int> timers;
    std::vector<int> commands;
    std::function<void(int)> onTimer;
    std::function<void(int)> onCommand;
};

class QtTimersTest : public ::testing::Test {
protected:
    void SetUp() override { timers.SetEvents(&events); }

    QtTimers timers;
    ScriptedEvents events;
};

TEST_F(QtTimersTest, CommandsArriveInPostingOrderAfterThePosterReturns) {
    events.onCommand = [&](int id) {
        if (id == 1) timers.PostCommand(4);  // queued behind 2 and 3
        if (id == 4) timers.Quit(7);
    };
    timers.PostCommand(1);
    timers.PostCommand(2);
    timers.PostCommand(3);
    EXPECT_TRUE(events.commands.empty());
    EXPECT_EQ(timers.Run(), 7);
    EXPECT_EQ(events.commands, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(QtTimersTest, NothingIsDeliveredAfterQuit) {
    events.onCommand = [&](int id) {
        if (id == 1) timers.Quit(3);
    };
    timers.PostCommand(1);
    timers.PostCommand(2);
    EXPECT_EQ(timers.Run(), 3);
    // Command 2 was still queued at the quit; pumping events after Run would bring it out if it
    // were still delivered.
    test::ProcessEventsUntil([] { return false; }, 50);
    EXPECT_EQ(events.commands, (std::vector<int>{1}));
}

TEST_F(QtTimersTest, QuitBeforeRunReturnsAtOnce) {
    timers.Quit(5);
    EXPECT_EQ(timers.Run(), 5);
}

TEST_F(QtTimersTest, TimersFireByTheirIdsUntilStopped) {
    EXPECT_EQ(timers.StartTimer(1, 0), 0);
    ASSERT_EQ(timers.StartTimer(1, 5), 1);
    ASSERT_EQ(timers.StartTimer(2, 20), 1);
    int twos = 0;
    // Three shots of timer 2 take about 60, in which timer 1 at 5 would fire some 12 times if
    // stopping it from its own callback had no effect.
    events.onTimer = [&](int id) {
        if (id == 1) timers.StopTimer(1);
        if (id == 2 && ++twos == 3) timers.Quit(0);
    };
    EXPECT_EQ(timers.Run(), 0);
    int ones = 0;
    for (int id : events.timers) ones += (id == 1);
    EXPECT_EQ(ones, 1);
    EXPECT_EQ(twos, 3);
}

TEST_F(QtTimersTest, StartingARunningTimerTakesTheNewInterval) {
    ASSERT_EQ(timers.StartTimer(1, 5), 1);
    ASSERT_EQ(timers.StartTimer(1, 60000), 1);
    // The wait is far longer than the old interval of 5 and far shorter than 60000, so a shot here
    // means the old interval survived.
    test::ProcessEventsUntil([&] { return !events.timers.empty(); }, 100);
    EXPECT_TRUE(events.timers.empty());
}

}  // namespace
}  // namespace ostrel
