#pragma once
#include <vector>

#include "platform/menus.h"
#include "platform/timers.h"

namespace ostrel::test {

// Records every menu shown and plays the user: picks `choice` (0 picks nothing)
// and posts it the way the real menu does, after ShowPopup has returned.
class FakeMenus : public Menus {
public:
    struct Shown {
        Menu menu;
        Point at;
    };

    int ShowPopup(const Menu& menu, Point screen) override;

    int showResult = 1;
    int choice = 0;
    std::vector<Shown> shown;
    // Where the chosen id is posted; without timers it goes to `posted`.
    Timers* timers = nullptr;
    std::vector<int> posted;
};

}  // namespace ostrel::test
