/*
 * Turns the flat node list of a skin tree into nested menu levels. One walk is passed by reference
 * through the recursion, so position in the list and skin numbering carry on from one level to the
 * next. This relies on a folder's descendants following it directly in the list.
 */
#include "shell/skin_menu.h"

#include <cstddef>
#include <utility>

#include "shell/command_ids.h"
#include "skin/skin_tree.h"

namespace ostrel {
namespace {

// The walk's two counters, shared by all levels: the node at hand and the
// number the next skin gets.
struct SkinMenuWalk {
    const SkinTree& tree;
    std::size_t cursor = 0;
    int skinNumber = 0;
};

const SkinTreeNode& NodeAt(const SkinMenuWalk& walk, std::size_t index) {
    return walk.tree.nodes[index];
}

// Where the walk stands once the folder at `folder` is behind it: its
// descendants follow it directly and have parents at or after it.
SkinMenuWalk AfterSubtree(const SkinMenuWalk& walk, std::size_t folder) {
    // Counts on a copy and leaves the caller's walk alone. With the folder at 3, nodes 4 and 5
    // having parent 3 and node 6 having parent 0, it stops at 6, since 0 is below 3.
    SkinMenuWalk after{walk.tree, folder + 1, walk.skinNumber};
    while (after.cursor < walk.tree.nodes.size() &&
           NodeAt(walk, after.cursor).parent >= static_cast<int>(folder)) {
        if (!NodeAt(walk, after.cursor).isFolder) ++after.skinNumber;
        ++after.cursor;
    }
    return after;
}

void AppendSkin(SkinMenuWalk& walk, Menu& menu, int& position) {
    menu.items.push_back(MenuCommand(CmdSelectSkin + walk.skinNumber,
                                     MenuLiteralText(NodeAt(walk, walk.cursor).name)));
    ++walk.cursor;
    ++walk.skinNumber;
    ++position;
}

bool IsSingleSkinFolder(const SkinMenuWalk& walk) {
    const SkinTreeNode& node = NodeAt(walk, walk.cursor);
    const std::size_t next = walk.cursor + 1;
    return node.isFolder && node.childCount == 1 && next < walk.tree.nodes.size() &&
           !NodeAt(walk, next).isFolder;
}

// Expects the cursor on the parent folder itself and steps past it first. The level ends at the
// first node with another parent.
void FillLevel(SkinMenuWalk& walk, int parent, Menu& menu) {
    int position = 0;
    ++walk.cursor;
    while (walk.cursor < walk.tree.nodes.size() && NodeAt(walk, walk.cursor).parent == parent) {
        const SkinTreeNode& node = NodeAt(walk, walk.cursor);
        if (IsSingleSkinFolder(walk)) {
            // Moves on to the skin, so the entry carries the skin's name and not the folder's.
            ++walk.cursor;
            AppendSkin(walk, menu, position);
        } else if (node.isFolder) {
            const std::size_t folder = walk.cursor;
            const SkinMenuWalk after = AfterSubtree(walk, folder);
            if (Menu* submenu = InsertSubmenu(menu, position, MenuLiteralText(node.name))) {
                // The recursion adds entries only below `submenu`, so the pointer into
                // `menu.items` holds until the next insertion here.
                FillLevel(walk, static_cast<int>(folder), *submenu);
                ++position;
            }
            // Taken from the count made beforehand, so a refused submenu still uses up its nodes
            // and numbers.
            walk.cursor = after.cursor;
            walk.skinNumber = after.skinNumber;
        } else {
            AppendSkin(walk, menu, position);
        }
    }
}

}  // namespace

Menu* InsertSubmenu(Menu& menu, int position, std::string text) {
    if (!InsertMenuItemAt(menu, position, MenuSubmenu(std::move(text)))) return nullptr;
    return &menu.items[static_cast<std::size_t>(position)].submenu;
}

void FillSkinMenu(const SkinTree& tree, Menu& menu) {
    if (tree.nodes.empty()) return;
    SkinMenuWalk walk{tree};
    FillLevel(walk, 0, menu);
}

}  // namespace ostrel
