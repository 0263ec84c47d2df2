#pragma once
#include <functional>

#include "platform/menus.h"

class QMenu;
class QWidget;

namespace ostrel {

// Builds a QMenu from the model: commands become actions carrying their id,
// checked items checkable and ticked, greyed items disabled.
void FillQMenu(QMenu& target, const Menu& menu);

class QtMenus : public Menus {
public:
    using PostCommand = std::function<void(int commandId)>;

    // `owner` (may be null) parents the popups; `post` queues a chosen id.
    QtMenus(QWidget* owner, PostCommand post);

    int ShowPopup(const Menu& menu, Point screen) override;

private:
    QWidget* owner_;
    PostCommand post_;
};

}  // namespace ostrel
