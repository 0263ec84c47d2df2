/*
 * Checks the life of the one tray icon and the reporting of clicks. Modify and Remove return 0
 * until Add has succeeded, and an empty Surface is refused by Add and Modify alike. Clicks are
 * played by emitting Qt's activated signal, and the handler hears of them only once the event loop
 * runs.
 */
#include "platform/qt/qt_tray.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <optional>

#include "resources/program_icon.h"

namespace ostrel {
namespace {

TEST(QtTray, AddsModifiesAndRemovesOneIconWithItsTip) {
    QtTray tray;
    const Surface icon = ProgramIconSmall();
    EXPECT_EQ(tray.Modify(icon, "x"), 0);
    EXPECT_EQ(tray.Remove(), 0);
    EXPECT_EQ(tray.Add(Surface(), "Ostrel Monitor"), 0);
    EXPECT_EQ(tray.Add(icon, "Ostrel Monitor"), 1);
    EXPECT_EQ(tray.icon().toolTip(), "Ostrel Monitor");
    // In this format pixel() returns the stored premultiplied values, which are compared bit for
    // bit with the surface.
    const QImage shown = tray.icon().icon().pixmap(16, 16).toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
    // QIcon may return a pixmap smaller than asked for, so the size is settled before pixels are
    // read.
    ASSERT_EQ(shown.width(), 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) ASSERT_EQ(shown.pixel(x, y), icon.at(x, y)) << x << "," << y;
    }
    // Opaque, so its pixels read the same premultiplied or not and need no conversion below.
    Surface skinIcon(16, 16, 0xff00ff00);
    EXPECT_EQ(tray.Modify(skinIcon, "Ostrel Monitor"), 1);
    EXPECT_EQ(tray.icon().icon().pixmap(16, 16).toImage().pixel(3, 3), 0xff00ff00u);
    EXPECT_EQ(tray.Modify(Surface(), "Ostrel Monitor"), 0);
    EXPECT_EQ(tray.Remove(), 1);
    EXPECT_EQ(tray.Remove(), 0);
}

TEST(QtTray, ReportsClicksAfterTheyHaveBeenHandled) {
    struct Case {
        QSystemTrayIcon::ActivationReason reason;
        // Empty for a click that must not reach the handler.
        std::optional<TrayEvent> event;
    } cases[] = {
        {QSystemTrayIcon::Trigger, TrayEvent::LeftPress},
        {QSystemTrayIcon::DoubleClick, TrayEvent::DoubleClick},
        {QSystemTrayIcon::Context, TrayEvent::RightRelease},
        {QSystemTrayIcon::MiddleClick, std::nullopt},
    };
    for (const Case& c : cases) {
        QtTray tray;
        std::vector<TrayEvent> seen;
        tray.SetHandler([&](TrayEvent e) { seen.push_back(e); });
        tray.Add(ProgramIconSmall(), "Ostrel Monitor");
        emit tray.qtIcon().activated(c.reason);
        EXPECT_TRUE(seen.empty()) << c.reason;  // queued, not inside the click
        QCoreApplication::processEvents();
        if (c.event) {
            ASSERT_EQ(seen.size(), 1u) << c.reason;
            EXPECT_EQ(seen[0], *c.event);
        } else {
            EXPECT_TRUE(seen.empty()) << c.reason;
        }
    }
}

}  // namespace
}  // namespace ostrel
