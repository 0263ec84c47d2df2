#pragma once
#include "platform/menus.h"
#include "platform/timers.h"

class QMenu;
class QWidget;

namespace ostrel {

// Builds a QMenu from the model: commands become actions carrying their id,
// checked items checkable and ticked, greyed items disabled.
void FillQMenu(QMenu& target, const Menu& menu);

class QtMenus : public Menus {
public:
    // `owner` (may be null) parents the popups; a chosen id is posted to `timers`.
    QtMenus(QWidget* owner, Timers& timers);

    int ShowPopup(const Menu& menu, Point screen) override;

private:
    QWidget* owner_;
    Timers& timers_;
};

}  // namespace ostrel
