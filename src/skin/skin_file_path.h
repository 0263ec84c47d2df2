#pragma once
#include <string>
#include <string_view>

namespace ostrel {

class FileSystem;

// The program's skin folder and the file system it lies on. Every file a skin
// names is looked up inside this tree.
struct SkinFolderTree {
    const FileSystem& files;
    std::string root;  // the skin folder, ending with '/'
};

// Paths read from skins and settings get at most this many bytes.
inline constexpr std::size_t kSkinPathCapacity = 260;

// The existing file that `name` (relative to `folder`, which lies in the tree)
// names, or empty when there is none. Skins are made on case-insensitive
// systems: a name that does not exist as written is looked up again ignoring
// ASCII case, one path component at a time. '\' and '/' both separate. A name
// that is absolute, or whose ".." would climb above the skin folder, names no
// file.
std::string ResolveSkinFile(const SkinFolderTree& tree, std::string_view folder,
                            std::string_view name);

}  // namespace ostrel
