#pragma once
#include <string>
#include <vector>

namespace ostrel {

class FileSystem;
class TextCodec;
struct SkinCatalogue;

// The display name of the root node and of an unnamed skin directly in a skin folder.
inline constexpr std::string_view kSkinTreeRootName = "<root>";
inline constexpr std::string_view kUnnamedSkinName = "<none>";

struct SkinTreeNode {
    int parent = -1;  // index of the parent node; -1 for the root
    int isFolder = 0;
    std::string name;  // a folder's name or a skin's display name
    int childCount = 0;
};

// The catalogue arranged for submenus: node 0 is the root folder, then every
// folder followed by everything inside it. The n-th skin node (counting skin
// nodes only) stands for catalogue entry n.
struct SkinTree {
    std::vector<SkinTreeNode> nodes;
};

// Names each skin by its SkinName; a skin without one is listed under its
// folder's name, or as "<none>" directly in a skin folder. The user's skins
// follow the program's, each group with folders of its own, so the two are
// never merged.
SkinTree BuildSkinTree(const SkinCatalogue& catalogue, const FileSystem& files,
                       const TextCodec& codec);

}  // namespace ostrel
