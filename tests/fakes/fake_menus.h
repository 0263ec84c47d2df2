#pragma once
#include <functional>
#include <vector>

#include "platform/menus.h"

namespace ostrel {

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
    std::vector<int> posted;
    // Where chosen ids go; by default into `posted`.
    std::function<void(int)> post;
};

}  // namespace ostrel
