#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace ostrel {

enum class MenuItemKind { Command, Separator, Submenu };

struct MenuItem;

// One popup menu level: its entries top to bottom.
struct Menu {
    std::vector<MenuItem> items;
};

// An entry of a popup menu. The text is UTF-8; '&' marks the mnemonic letter and
// "&&" stands for a literal ampersand. Submenu entries carry their own level.
struct MenuItem {
    MenuItemKind kind = MenuItemKind::Command;
    int commandId = 0;
    std::string text;
    bool checked = false;
    bool greyed = false;
    Menu submenu;
};

MenuItem MenuCommand(int commandId, std::string text);
MenuItem MenuSeparator();
MenuItem MenuSubmenu(std::string text);

// A text that is not menu syntax (a skin's name, a folder name, a drive or
// interface name) as an entry text that shows it as written: every '&' doubled.
std::string MenuLiteralText(std::string_view text);

// The menu builder inserts by position and greys by position, while check marks
// are set by command id anywhere below a level, so the model offers the same three
// operations. Each returns 1 on success, 0 when the position or id is not there.
int InsertMenuItemAt(Menu& menu, int position, MenuItem item);
int GreyMenuItemAt(Menu& menu, int position);
int CheckMenuCommand(Menu& menu, int commandId);

// Shows popup menus built by the core. Showing waits until the menu closes; the
// command id of a chosen item is then posted to the program's command queue, so it
// is carried out after ShowPopup has returned, never inside it.
class Menus {
public:
    virtual ~Menus() = default;
    // Opens the menu with its top left corner at a screen point (moved inside the
    // screen when it would not fit). Returns 1 when it was shown, 0 when it could
    // not be.
    virtual int ShowPopup(const Menu& menu, Point screen) = 0;
};

}  // namespace ostrel
