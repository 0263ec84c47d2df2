/*
 * Checks what FillQMenu makes of a Menu, action by action, and which command id lands in the
 * timers' posted queue after a popup has closed. Both tests share one sample menu. ShowPopup does
 * not return until the menu closes, so the popup test queues its key press beforehand and lets the
 * event loop deliver it.
 */
#include "platform/qt/qt_menus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include "fakes/fake_timers.h"

namespace ostrel {
namespace {

// Two separators stand side by side and one submenu is empty and greyed, so a filler that merged
// or dropped such items would miss the count of six asserted below.
Menu SampleMenu() {
    Menu menu;
    MenuItem skins = MenuSubmenu("スキン(&S)");
    skins.submenu.items = {MenuCommand(20101, "Default"), MenuCommand(20102, "Blue")};
    skins.submenu.items[1].checked = true;
    MenuItem empty = MenuSubmenu("インターフェース(&I)");
    empty.greyed = true;
    menu.items = {skins, MenuCommand(20201, "スキン情報(&K)..."), MenuSeparator(), MenuSeparator(),
                  empty, MenuCommand(21102, "終了(&X)")};
    menu.items[1].greyed = true;
    return menu;
}

TEST(QtMenus, BuildsOneActionPerItemWithIdsMarksAndGreying) {
    QMenu target;
    FillQMenu(target, SampleMenu());
    const QList<QAction*> actions = target.actions();
    // A wrong count has to stop the test here, because the loop below indexes the six rows of
    // cases by action position.
    ASSERT_EQ(actions.size(), 6);
    struct Case {
        QString text;
        int id;  // 0: no command
        bool enabled, separator, submenu;
    } cases[] = {
        {"スキン(&S)", 0, true, false, true},
        {"スキン情報(&K)...", 20201, false, false, false},
        {"", 0, true, true, false},
        {"", 0, true, true, false},
        {"インターフェース(&I)", 0, false, false, true},
        {"終了(&X)", 21102, true, false, false},
    };
    for (int i = 0; i < actions.size(); ++i) {
        const Case& c = cases[i];
        QAction* a = actions[i];
        EXPECT_EQ(a->text(), c.text) << i;
        EXPECT_EQ(a->isEnabled(), c.enabled) << i;
        EXPECT_EQ(a->isSeparator(), c.separator) << i;
        EXPECT_EQ(a->menu() != nullptr, c.submenu) << i;
        // Rows with id 0 skip this check, so what data() holds for separators and submenus is left
        // open.
        if (c.id) EXPECT_EQ(a->data().toInt(), c.id) << i;
        EXPECT_FALSE(a->isChecked()) << i;
    }
    const QList<QAction*> skins = actions[0]->menu()->actions();
    ASSERT_EQ(skins.size(), 2);
    EXPECT_EQ(skins[0]->data().toInt(), 20101);
    EXPECT_FALSE(skins[0]->isChecked());
    EXPECT_EQ(skins[1]->data().toInt(), 20102);
    EXPECT_TRUE(skins[1]->isChecked());
}

// Plays the user on the popup once it is open: picks the item with `id`, or
// closes the menu with Esc when id is 0.
void PickWhenOpen(int id) {
    // The lambda runs after this function has returned, so it takes id by value.
    QTimer::singleShot(0, [id] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup) return;
        for (QAction* action : popup->actions()) {
            // Without the test of id, a dismissing run would match any action whose data converts
            // to 0, as an unset QVariant does.
            if (id && action->data().toInt() == id) popup->setActiveAction(action);
        }
        QKeyEvent key(QEvent::KeyPress, id ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(popup, &key);
    });
}

TEST(QtMenus, PostsTheChosenIdAfterTheMenuClosesAndNothingWhenDismissed) {
    struct Case {
        int pick;
        std::deque<int> posted;
    } cases[] = {{21102, {21102}}, {0, {}}};
    for (const Case& c : cases) {
        // Fresh for each case, so the 21102 posted by the first run cannot show up in the
        // dismissed one, which expects an empty queue.
        test::FakeTimers timers;
        QtMenus menus(nullptr, timers);
        PickWhenOpen(c.pick);
        EXPECT_EQ(menus.ShowPopup(SampleMenu(), Point{40, 30}), 1);
        EXPECT_EQ(timers.posted, c.posted) << c.pick;
    }
}

}  // namespace
}  // namespace ostrel
