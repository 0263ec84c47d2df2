#pragma once
#include <string>

#include "skinshot_options.h"

namespace ostrel {

// The folder whose tree the skin's files are looked up in: the nearest folder
// named "skin" (any case) above the skin's own folder, as the program keeps
// its skins; without one, the folder that holds the skin's folder. Ends
// with '/'.
std::string SkinTreeRootFor(const std::string& skinFolder);

// Builds the skin, fills the store (sampled live, or from the values file),
// composes one full frame and writes it as a PNG. Needs a QGuiApplication.
// 1, or 0 with `problem` saying why in one line.
int RunSkinshot(const SkinshotOptions& options, std::string& problem);

}  // namespace ostrel
