#pragma once
#include <string>
#include <string_view>

#include "skin/skin_folders.h"

namespace ostrel {

class FileSystem;

// The Skin setting a SkinChange button leads to, relative to the skin folders
// like the setting itself. `target` is the button's Skin key: a folder whose
// skin.ini is meant, or, ending in ".ini", the file itself. It is looked for
// first inside the folder of the current skin (`skin`, the setting now), in
// either skin folder, and when no such skin exists there, beside that folder.
// The second choice is taken without looking: a target that names no skin
// still becomes the setting, and loading it then falls back to the default
// skin. The result fits a Skin setting.
std::string SkinChangeTarget(const FileSystem& files, const SkinFolders& folders,
                             std::string_view skin, std::string_view target);

}  // namespace ostrel
