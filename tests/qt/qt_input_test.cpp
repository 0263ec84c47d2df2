#include "platform/qt/qt_input.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

namespace ostrel {
namespace {

TEST(QtInput, KnowsWhenOneOfTheProgramsMenusIsOpen) {
    QtInput input;
    EXPECT_FALSE(input.IsPopupMenuOpen());
    QMenu menu;
    menu.addAction("item");
    menu.popup(QPoint(10, 10));
    EXPECT_TRUE(input.IsPopupMenuOpen());
    menu.close();
    EXPECT_FALSE(input.IsPopupMenuOpen());
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

// A pointer moved or warped while a button is held reaches the window as its
// own events only; the next poll must still be told that something changed.
TEST(QtInput, APointerEventOnTheWindowCountsAsAChange) {
    QtInput input;
    QWidget window;
    input.TakeChanges();  // whatever came before
    EXPECT_FALSE(input.TakeChanges());
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    EXPECT_TRUE(input.TakeChanges());
    EXPECT_FALSE(input.TakeChanges());  // told once
}

}  // namespace
}  // namespace ostrel
