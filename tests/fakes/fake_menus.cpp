/*
 * Logs the menu and passes on the choice; a showResult of 0 stops it before either.
 */
#include "fakes/fake_menus.h"

namespace ostrel::test {

int FakeMenus::ShowPopup(const Menu& menu, Point screen) {
    if (!showResult) return 0;
    shown.push_back(Shown{menu, screen});
    if (choice != 0) {
        if (timers) {
            timers->PostCommand(choice);
        } else {
            posted.push_back(choice);
        }
    }
    return 1;
}

}  // namespace ostrel::test
