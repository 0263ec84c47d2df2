#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "skin/skin_folders.h"

namespace ostrel {

class FileSystem;

// The most bytes the Skin setting holds: a skin file's path below its skin folder.
inline constexpr std::size_t kSkinSettingMaxBytes = 259;

// The skin menu's id space holds this many skins.
inline constexpr int kSkinCatalogueLimit = 80;
// Skin files lie at most this many folder levels below a skin folder.
inline constexpr int kSkinSearchDepth = 2;

// The installed skins in menu order: every ".ini" file at most two folder levels
// below the program's skin folder, then those below the user's. Each entry is
// the path of one file relative to its skin folder, such as "Default/skin.ini"
// or "Set/Blue/skin.ini": exactly what the Skin setting holds.
struct SkinCatalogue {
    SkinFolders folders;
    int limit = kSkinCatalogueLimit;
    std::vector<std::string> entries;
    // Entries before this one lie below folders.program, the others below folders.user.
    std::size_t programCount = 0;
};

// The search state that AddCatalogueEntry fills: the catalogue and the skin
// folder being searched.
struct CatalogueSearch {
    SkinCatalogue& catalogue;
    const FileSystem& files;
    const std::string& root;
    bool userFolder = false;
};

// Scans both skin folders afresh (a missing folder adds nothing).
SkinCatalogue BuildSkinCatalogue(const FileSystem& files, const SkinFolders& folders);

// The file search's visitor: adds `name` found in `folder` as an entry
// relative to the skin folder. Past the limit files are left out and the
// search goes on. A path longer than a Skin setting can hold is left out too,
// since cut short it would name some other file; so is a skin of the user's
// that the program's folder shadows, as choosing it would load the program's.
// Returns 0.
int AddCatalogueEntry(CatalogueSearch& search, const std::string& folder, const std::string& name);

// The full path of entry n.
std::string CatalogueEntryPath(const SkinCatalogue& catalogue, std::size_t n);

}  // namespace ostrel
