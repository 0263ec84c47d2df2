/*
 * Feeds hotkey ids to HotkeyAction and checks what reaches a fake window and the fake timers' list
 * of posted commands. Id 0 brings the window forward directly, ids 1 to 3 post one command each,
 * and the ids on either side of that range do nothing. While the window is disabled, no id has an
 * effect.
 */
#include "shell/hotkey_actions.h"

#include <gtest/gtest.h>

#include <deque>

#include "fakes/fake_main_window.h"
#include "fakes/fake_timers.h"
#include "platform/hotkeys.h"
#include "shell/command_ids.h"

namespace ostrel {
namespace {

struct ActionCase {
    int id;
    int foregrounds;
    std::deque<int> posted;
};

TEST(HotkeyAction, EachIdHasItsOneAction) {
    const ActionCase cases[] = {
        {0, 1, {}},
        {1, 0, {CmdToggleMinimise}},
        {2, 0, {CmdReloadSkin}},
        {3, 0, {CmdClearMaxSpeed}},
        {4, 0, {}},
        {-1, 0, {}},
    };
    for (const ActionCase& c : cases) {
        // New fakes for each case keep calls and posted commands from adding up across ids.
        test::FakeMainWindow window;
        window.visible = true;
        test::FakeTimers timers;
        HotkeyAction(c.id, window, timers);
        EXPECT_EQ(window.count(test::WindowCall::Foreground), c.foregrounds) << c.id;
        EXPECT_EQ(timers.posted, c.posted) << c.id;
    }
}

TEST(HotkeyAction, IsIgnoredWhileADialogDisablesTheWindow) {
    for (int id = kFirstHotkeyId; id <= kLastHotkeyId; ++id) {
        test::FakeMainWindow window;
        window.enabled = false;
        test::FakeTimers timers;
        HotkeyAction(id, window, timers);
        EXPECT_TRUE(window.calls.empty()) << id;
        EXPECT_TRUE(timers.posted.empty()) << id;
    }
}

}  // namespace
}  // namespace ostrel
