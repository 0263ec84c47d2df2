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

// A file found for a skin: the path as looked up, and the file it is once every
// link is followed, which tells two spellings of one file apart from two files.
struct LocatedSkinFile {
    std::string path;
    std::string resolved;
};

// As ResolveSkinFile, with the resolved path as well. Only a regular file whose
// resolved path lies inside `folder` or inside the tree's root (each resolved
// as well, so a skin folder that is itself a link stays whole) counts: a link
// that leads out of both is a missing file, so a skin cannot show what else
// the user can read. Both paths are empty when there is no such file.
LocatedSkinFile LocateSkinFile(const SkinFolderTree& tree, std::string_view folder,
                               std::string_view name);

// The skin file (a skin.ini) that `name`, relative to the tree's root, names: as
// ResolveSkinFile, except that the folder holding it is the skin's own folder and
// may itself be a link, as users make them to keep a skin elsewhere; the file
// must lie in that folder or in the root once resolved. Empty when there is none.
std::string FindSkinIniInTree(const SkinFolderTree& tree, std::string_view name);

}  // namespace ostrel
