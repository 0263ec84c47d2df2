/*
 * Checks the menu model by itself: inserting and greying by position, and checking an item by
 * command id. The functions change the Menu passed to them and return 1 on success or 0 when the
 * position or id is not found.
 */
#include "platform/menus.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

Menu ThreeItems() {
    Menu menu;
    menu.items = {MenuCommand(10, "A"), MenuSeparator(), MenuCommand(11, "B")};
    return menu;
}

TEST(MenuModel, InsertsAtEveryValidPositionAndRefusesOthers) {
    struct Case {
        // With three items, position 3 appends and 4 is already out of range. A refused insert
        // must leave the menu at three items.
        int position;
        int result;
    } cases[] = {{-1, 0}, {0, 1}, {2, 1}, {3, 1}, {4, 0}};
    for (const Case& c : cases) {
        Menu menu = ThreeItems();
        EXPECT_EQ(InsertMenuItemAt(menu, c.position, MenuCommand(99, "new")), c.result)
            << c.position;
        if (c.result) {
            ASSERT_EQ(menu.items.size(), 4u);
            EXPECT_EQ(menu.items[static_cast<size_t>(c.position)].commandId, 99);
        } else {
            EXPECT_EQ(menu.items.size(), 3u);
        }
    }
}

TEST(MenuModel, GreysByPosition) {
    // Unlike inserting, greying needs an existing item, so 3 is refused here. Position 1 shows
    // that a separator can be greyed too.
    struct Case {
        int position;
        int result;
    } cases[] = {{-1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 0}};
    for (const Case& c : cases) {
        Menu menu = ThreeItems();
        EXPECT_EQ(GreyMenuItemAt(menu, c.position), c.result) << c.position;
        for (size_t i = 0; i < menu.items.size(); ++i) {
            EXPECT_EQ(menu.items[i].greyed, c.result && static_cast<int>(i) == c.position);
        }
    }
}

TEST(MenuModel, ChecksTheFirstCommandWithTheIdAtAnyDepth) {
    Menu menu = ThreeItems();
    MenuItem sub = MenuSubmenu("&Sub");
    MenuItem nested = MenuSubmenu("Nested");
    nested.submenu.items.push_back(MenuCommand(30, "deep"));
    // The items are copied in, so nested must be complete before it goes into sub, and sub before
    // it goes into menu.
    sub.submenu.items = {MenuCommand(20, "x"), nested};
    menu.items.push_back(sub);
    menu.items.push_back(MenuCommand(30, "shallow but later"));

    EXPECT_EQ(CheckMenuCommand(menu, 30), 1);
    // The search enters a submenu before going on to the next item, so the deep 30 under item 3
    // comes before the shallow one at item 4.
    EXPECT_TRUE(menu.items[3].submenu.items[1].submenu.items[0].checked);
    EXPECT_FALSE(menu.items[4].checked);
    EXPECT_EQ(CheckMenuCommand(menu, 11), 1);
    EXPECT_TRUE(menu.items[2].checked);
    EXPECT_EQ(CheckMenuCommand(menu, 12345), 0);
    EXPECT_FALSE(menu.items[0].checked);
}

}  // namespace
}  // namespace ostrel
