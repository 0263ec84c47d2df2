#pragma once
#include <string>

namespace ostrel {

// What `ostrel-skinshot --check` prints: first the skin as the program reads
// it ("PATH: SkinName: ...", "PATH: Author: ...", "PATH: read as UTF-8" or
// "Shift_JIS"); then a line for every section of the skin.ini in file order,
// "PATH:LINE: [Name] accepted" or "PATH:LINE: [Name] rejected: REASON", each
// followed by its warnings, "PATH:LINE: warning: TEXT" (a warning does not
// reject); "PATH: no [Background] section..." when there is none; last
// "PATH: N sections, M rejected, W warnings".
struct SkinCheckReport {
    std::string text;
    int rejected = 0;
    int warnings = 0;
};

// Builds the skin at `iniPath` (as the user wrote it) with the loaders'
// diagnostics attached and says what became of each section. A skin the
// window could not show (no background image) counts as rejected too.
// Needs a QGuiApplication. 1, or 0 with `problem` when the skin cannot be read.
int CheckSkin(const std::string& iniPath, SkinCheckReport& report, std::string& problem);

}  // namespace ostrel
