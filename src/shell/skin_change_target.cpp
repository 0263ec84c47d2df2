#include "shell/skin_change_target.h"

#include <algorithm>

#include "shell/app_settings.h"
#include "base/ascii_case.h"
#include "base/skin_text.h"

namespace ostrel {
namespace {

constexpr std::string_view kIniSuffix = ".ini";
constexpr std::string_view kSkinIniName = "/skin.ini";
constexpr std::size_t kSettingCapacity = kSkinSettingMaxBytes + 1;

// Skins and old settings files are written with the backslash separator; the
// setting made here uses the platform's, so it compares equal with the
// catalogue's paths.
std::string WithPlatformSeparators(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// The folder part of `path` up to its last separator, without it; npos when
// there is none.
std::size_t LastSeparator(std::string_view path) { return path.rfind('/'); }

// folder + target, naming the target's skin.ini unless it names an .ini file.
std::string Candidate(std::string_view folder, std::string_view target) {
    std::string path = JoinPath(folder, kSettingCapacity, target);
    const bool namesIni =
        path.size() >= kIniSuffix.size() &&
        EqualsIgnoreAsciiCase(std::string_view(path).substr(path.size() - kIniSuffix.size()),
                              kIniSuffix);
    if (!namesIni) path = JoinPath(path, kSettingCapacity, kSkinIniName);
    return path;
}

}  // namespace

std::string SkinChangeTarget(const FileSystem& files, const SkinFolders& folders,
                             std::string_view skin, std::string_view target) {
    const std::string wanted = WithPlatformSeparators(target);
    const std::string current = WithPlatformSeparators(skin);
    const std::size_t last = LastSeparator(current);
    const std::string_view folder = last == std::string::npos
                                        ? std::string_view()
                                        : std::string_view(current).substr(0, last + 1);
    std::string inside = Candidate(folder, wanted);
    FoundSkinFile found;
    if (last == std::string::npos || FindSkinFile(files, folders, inside, found)) return inside;
    // Beside the current skin's folder: in its parent, or in the skin folder itself.
    const std::size_t parentEnd = LastSeparator(std::string_view(current).substr(0, last));
    const std::string_view parent = parentEnd == std::string::npos
                                        ? std::string_view()
                                        : std::string_view(current).substr(0, parentEnd + 1);
    return Candidate(parent, wanted);
}

}  // namespace ostrel
