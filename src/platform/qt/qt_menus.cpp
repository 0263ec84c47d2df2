/*
 * Turns a menu model into a QMenu and runs it as a popup. FillQMenu and AddItem call each other,
 * so submenus nest as deep as the model does. A command's id travels in its action's data;
 * ShowPopup reads it back once the popup has closed and posts it to the timers.
 */
#include "platform/qt/qt_menus.h"

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QVariant>

#include "platform/qt/qt_text.h"
#include "platform/qt/shown_texts_log.h"

namespace ostrel {

namespace {

void AddItem(QMenu& target, const MenuItem& item) {
    switch (item.kind) {
        case MenuItemKind::Separator:
            target.addSeparator();
            return;
        case MenuItemKind::Submenu: {
            QMenu* sub = target.addMenu(ToQString(item.text));
            FillQMenu(*sub, item.submenu);
            // The greyed state belongs to the entry in the parent menu, so it goes on menuAction.
            sub->menuAction()->setEnabled(!item.greyed);
            return;
        }
        case MenuItemKind::Command: {
            QAction* action = target.addAction(ToQString(item.text));
            action->setData(item.commandId);
            action->setEnabled(!item.greyed);
            if (item.checked) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            return;
        }
    }
}

}  // namespace

void FillQMenu(QMenu& target, const Menu& menu) {
    // Every separator of the model is shown; Qt would merge neighbouring ones.
    target.setSeparatorsCollapsible(false);
    QObject::connect(&target, &QMenu::aboutToShow, &target, [&target] { LogShownTexts(target); });
    for (const MenuItem& item : menu.items) AddItem(target, item);
}

QtMenus::QtMenus(QWidget* owner, Timers& timers) : owner_(owner), timers_(timers) {}

int QtMenus::ShowPopup(const Menu& menu, Point screen) {
    QMenu popup(owner_);
    FillQMenu(popup, menu);
    QAction* chosen = popup.exec(QPoint(screen.x, screen.y));
    // exec returns null when the popup is dismissed, and nothing is posted then. Validity is
    // tested, not the value, so an id of 0 still counts.
    if (chosen && chosen->data().isValid()) timers_.PostCommand(chosen->data().toInt());
    return 1;
}

}  // namespace ostrel
