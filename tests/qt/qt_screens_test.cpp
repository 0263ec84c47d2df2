/*
 * Compares the monitor and work area given for a window with what QScreen reports. The expected
 * rectangles are read from the primary screen at run time, so no screen size is written in.
 */
#include "platform/qt/qt_screens.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>


namespace ostrel {
namespace {

// Right and bottom lie one past the last pixel: a 1920 wide screen at 0 gives 1920, where
// QRect::right() would give 1919.
Rect FromQRect(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }

void ExpectSame(const Rect& a, const Rect& b, const char* what) {
    EXPECT_EQ(a.left, b.left) << what;
    EXPECT_EQ(a.top, b.top) << what;
    EXPECT_EQ(a.right, b.right) << what;
    EXPECT_EQ(a.bottom, b.bottom) << what;
}

TEST(QtScreens, GivesTheMonitorOfTheWindowOrTheWholeDesktop) {
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const QRect g = primary->geometry();
    const struct {
        const char* name;
        Rect window;
        QRect monitor;
        // Off every monitor the two part ways: the monitor becomes the whole virtual desktop, the
        // work area stays the primary screen's.
        QRect work;
    } cases[] = {
        {"inside", {g.x() + 10, g.y() + 10, g.x() + 110, g.y() + 60}, g,
         primary->availableGeometry()},
        {"no size yet", {g.x() + 5, g.y() + 5, g.x() + 5, g.y() + 5}, g,
         primary->availableGeometry()},
        {"off every monitor", {-5000, -5000, -4900, -4900}, primary->virtualGeometry(),
         primary->availableGeometry()},
    };
    QtScreens screens;
    for (const auto& c : cases) {
        Rect monitor, work;
        ASSERT_EQ(screens.MonitorAndWorkArea(c.window, &monitor, &work), 1) << c.name;
        ExpectSame(monitor, FromQRect(c.monitor), c.name);
        ExpectSame(work, FromQRect(c.work), c.name);
    }
    // Both outputs may be null, and the call still succeeds.
    EXPECT_EQ(screens.MonitorAndWorkArea(cases[0].window, nullptr, nullptr), 1);
}

}  // namespace
}  // namespace ostrel
