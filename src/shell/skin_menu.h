#pragma once
#include <string>

#include "platform/menus.h"

namespace ostrel {

struct SkinTree;

// Inserts an empty submenu entry with `text` at `position` of `menu` and
// returns its level, or null when the position lies outside the menu. The
// level stays valid until `menu` itself is changed again.
Menu* InsertSubmenu(Menu& menu, int position, std::string text);

// Lists the tree's skins in `menu`, a submenu per folder, numbering the skins
// CmdSelectSkin + n in tree order, which is the catalogue's order whatever
// the nesting. A folder holding a single skin shows as that skin. A folder
// whose submenu cannot be made is left out with everything below it, and the
// skins after it keep their numbers.
void FillSkinMenu(const SkinTree& tree, Menu& menu);

}  // namespace ostrel
