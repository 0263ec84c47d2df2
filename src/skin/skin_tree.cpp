#include "skin/skin_tree.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "base/utf8_text.h"
#include "skin/skin_catalogue.h"
#include "skin/skin_document.h"
#include "skin/skin_file_path.h"
#include "skin/skin_name_peek.h"
#include "base/skin_text.h"
#include "skin/skin_text_limit.h"

namespace ostrel {
namespace {

// One group of catalogue entries, below one skin folder, and the cursor that
// all levels of the walk share.
struct TreeWalk {
    SkinTree& tree;
    const SkinCatalogue& catalogue;
    const FileSystem& files;
    const TextCodec& codec;
    std::size_t cursor = 0;
    std::size_t end = 0;
};

int AddNode(SkinTree& tree, int parent, int isFolder, std::string_view name) {
    SkinTreeNode node;
    node.parent = parent;
    node.isFolder = isFolder;
    // Folder names are UTF-8; a skin's own name comes already cut as its file counts.
    node.name = std::string(SkinTextPrefix(name, SkinTextEncoding::Utf8, kSkinTextLimit));
    tree.nodes.push_back(std::move(node));
    if (parent >= 0) ++tree.nodes[static_cast<std::size_t>(parent)].childCount;
    return static_cast<int>(tree.nodes.size()) - 1;
}

std::string SkinNodeName(const TreeWalk& walk, int parent) {
    std::string name;
    if (PeekSkinName(walk.files, walk.codec, CatalogueEntryPath(walk.catalogue, walk.cursor),
                     name)) {
        return name;
    }
    if (parent == 0) return std::string(kUnnamedSkinName);
    return walk.tree.nodes[static_cast<std::size_t>(parent)].name;
}

// Adds the entry at the cursor below node `parent`, whose folder relative to
// the skin folder is `prefix` ("" or ending with '/'), and every following
// entry that lies in the same subfolder of it.
void AddNodes(TreeWalk& walk, int parent, const std::string& prefix) {
    const std::string_view rest =
        std::string_view(walk.catalogue.entries[walk.cursor]).substr(prefix.size());
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) {
        const std::string name = SkinNodeName(walk, parent);
        AddNode(walk.tree, parent, 0, name);
        ++walk.cursor;
        return;
    }
    const std::string_view folderName = rest.substr(0, slash);
    const int folder = AddNode(walk.tree, parent, 1, folderName);
    const std::string sub = JoinPath(JoinPath(prefix, kSkinPathCapacity, folderName),
                                     kSkinPathCapacity, "/");
    do {
        AddNodes(walk, folder, sub);
    } while (walk.cursor < walk.end &&
             walk.catalogue.entries[walk.cursor].compare(0, sub.size(), sub) == 0);
}

}  // namespace

SkinTree BuildSkinTree(const SkinCatalogue& catalogue, const FileSystem& files,
                       const TextCodec& codec) {
    SkinTree tree;
    AddNode(tree, -1, 1, kSkinTreeRootName);
    TreeWalk walk{tree, catalogue, files, codec};
    const std::size_t programCount = std::min(catalogue.programCount, catalogue.entries.size());
    for (const std::size_t end : {programCount, catalogue.entries.size()}) {
        walk.end = end;
        while (walk.cursor < walk.end) AddNodes(walk, 0, "");
    }
    return tree;
}

}  // namespace ostrel
