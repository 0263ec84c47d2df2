/*
 * Builds and edits the in-memory menu model: entries are made by kind, then inserted or greyed by
 * position and ticked by command id. The editing functions change nothing when they return 0.
 */
#include "platform/menus.h"

#include <utility>

namespace ostrel {

MenuItem MenuCommand(int commandId, std::string text) {
    MenuItem item;
    item.kind = MenuItemKind::Command;
    item.commandId = commandId;
    item.text = std::move(text);
    return item;
}

MenuItem MenuSeparator() {
    MenuItem item;
    item.kind = MenuItemKind::Separator;
    return item;
}

MenuItem MenuSubmenu(std::string text) {
    MenuItem item;
    item.kind = MenuItemKind::Submenu;
    item.text = std::move(text);
    return item;
}

std::string MenuLiteralText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        shown += c;
        // "A & B" becomes "A && B", which a menu shows as the single ampersand.
        if (c == '&') shown += '&';
    }
    return shown;
}

int InsertMenuItemAt(Menu& menu, int position, MenuItem item) {
    // A position equal to the size is allowed and appends, unlike in GreyMenuItemAt, which needs
    // an existing entry.
    if (position < 0 || position > static_cast<int>(menu.items.size())) return 0;
    menu.items.insert(menu.items.begin() + position, std::move(item));
    return 1;
}

int GreyMenuItemAt(Menu& menu, int position) {
    if (position < 0 || position >= static_cast<int>(menu.items.size())) return 0;
    menu.items[static_cast<size_t>(position)].greyed = true;
    return 1;
}

// Searches depth first and ticks only the first match; ticks set earlier are not cleared.
int CheckMenuCommand(Menu& menu, int commandId) {
    for (MenuItem& item : menu.items) {
        if (item.kind == MenuItemKind::Command && item.commandId == commandId) {
            item.checked = true;
            return 1;
        }
        if (item.kind == MenuItemKind::Submenu && CheckMenuCommand(item.submenu, commandId)) {
            return 1;
        }
    }
    return 0;
}

}  // namespace ostrel
