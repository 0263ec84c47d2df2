#pragma once
#include <string>
#include <string_view>

#include "skin/skin_file_path.h"

namespace ostrel {

// The Skin setting a SkinChange button leads to, relative to the skin folder
// like the setting itself. `target` is the button's Skin key: a folder whose
// skin.ini is meant, or, ending in ".ini", the file itself. It is looked for
// first inside the folder of the current skin (`skin`, the setting now), and
// when no such skin exists there, beside that folder. The second choice is
// taken without looking: a target that names no skin still becomes the
// setting, and loading it then falls back to the default skin.
std::string SkinChangeTarget(const SkinFolderTree& tree, std::string_view skin,
                             std::string_view target);

}  // namespace ostrel
