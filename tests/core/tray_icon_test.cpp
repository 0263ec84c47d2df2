#include "shell/tray_icon.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "fakes/fake_main_window.h"
#include "fakes/fake_timers.h"
#include "fakes/fake_tray.h"
#include "resources/string_table.h"
#include "shell/command_ids.h"

namespace ostrel {
namespace {

Surface Icon(uint32_t pixel) { return Surface(16, 16, pixel); }

TEST(SetTrayIcon, AddsThenModifiesWithTheTip) {
    test::FakeTray tray;
    const Surface own = Icon(0xff102030);
    const Surface skin = Icon(0xff405060);
    EXPECT_EQ(SetTrayIcon(tray, own, TrayOperation::Modify, kProgramName), 0);  // nothing added yet
    EXPECT_EQ(SetTrayIcon(tray, own, TrayOperation::Add, kProgramName), 1);
    EXPECT_EQ(SetTrayIcon(tray, skin, TrayOperation::Modify, kProgramName), 1);
    EXPECT_EQ(tray.icon.pixels, skin.pixels);
    EXPECT_EQ(tray.tip, "Ostrel Monitor");
    EXPECT_EQ(tray.addCalls, 1);
    EXPECT_EQ(RemoveTrayIcon(tray), 1);
    EXPECT_FALSE(tray.added);
    EXPECT_EQ(RemoveTrayIcon(tray), 0);
}

TEST(SetTrayIcon, CutsALongTipWithoutSplittingACharacter) {
    struct Case {
        std::string tip;
        std::size_t expectedBytes;
    } cases[] = {
        {"", 0},
        {std::string(127, 'a'), 127},
        {std::string(128, 'a'), 127},
        // 42 three-byte characters fill 126 bytes; the 43rd does not fit.
        {[] {
             std::string s;
             for (int i = 0; i < 50; ++i) s += "表";
             return s;
         }(),
         126},
    };
    for (const Case& c : cases) {
        test::FakeTray tray;
        ASSERT_EQ(SetTrayIcon(tray, Icon(0xffffffff), TrayOperation::Add, c.tip), 1);
        EXPECT_EQ(tray.tip.size(), c.expectedBytes);
        EXPECT_EQ(tray.tip, c.tip.substr(0, c.expectedBytes));
    }
}

struct ClickCase {
    TrayEvent event;
    int foregrounds;
    std::deque<int> posted;
    int menus;
};

TEST(TrayIconAction, EachClickHasItsAction) {
    const ClickCase cases[] = {
        {TrayEvent::LeftPress, 1, {}, 0},
        {TrayEvent::DoubleClick, 0, {CmdToggleMinimise}, 0},
        {TrayEvent::RightRelease, 1, {}, 1},
    };
    for (const ClickCase& c : cases) {
        for (const bool enabled : {true, false}) {
            test::FakeMainWindow window;
            window.visible = true;
            window.enabled = enabled;
            test::FakeTimers timers;
            int menus = 0;
            int foregroundsAtMenu = 0;
            TrayIconAction(c.event, window, timers, [&] {
                ++menus;
                foregroundsAtMenu = window.count(test::WindowCall::Foreground);
            });
            const int expected = enabled ? 1 : 0;
            EXPECT_EQ(window.count(test::WindowCall::Foreground), c.foregrounds * expected);
            EXPECT_EQ(timers.posted, enabled ? c.posted : std::deque<int>{});
            EXPECT_EQ(menus, c.menus * expected);
            // The window is in front before its menu opens.
            if (menus == 1) {
                EXPECT_EQ(foregroundsAtMenu, 1);
            }
        }
    }
}

}  // namespace
}  // namespace ostrel
