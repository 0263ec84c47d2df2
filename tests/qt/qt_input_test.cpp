#include "platform/qt/qt_input.h"

#include <gtest/gtest.h>

#include <QMenu>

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
