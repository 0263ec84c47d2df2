#include "shell/skin_change_target.h"

#include <algorithm>

#include "shell/ascii_case.h"
#include "skin/skin_text.h"

namespace ostrel {
namespace {

constexpr std::string_view kIniSuffix = ".ini";
constexpr std::string_view kSkinIniName = "/skin.ini";

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::size_t LastSeparator(std::string_view path) {
    const auto it = std::find_if(path.rbegin(), path.rend(), IsSeparator);
    return it == path.rend() ? std::string_view::npos
                             : static_cast<std::size_t>(path.rend() - it) - 1;
}

// Skins and old settings files are written with the backslash separator; the
// setting made here uses the platform's, so it compares equal with the
// catalogue's paths.
std::string WithPlatformSeparators(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// folder + target, naming the target's skin.ini unless it names an .ini file.
std::string Candidate(std::string_view folder, std::string_view target) {
    std::string path = JoinPath(folder, kSkinPathCapacity, target);
    const bool names_ini =
        path.size() >= kIniSuffix.size() &&
        EqualsIgnoreAsciiCase(std::string_view(path).substr(path.size() - kIniSuffix.size()),
                              kIniSuffix);
    if (!names_ini) path = JoinPath(path, kSkinPathCapacity, kSkinIniName);
    return path;
}

std::string BelowRoot(const SkinFolderTree& tree, const std::string& path) {
    if (path.size() < tree.root.size() || path.compare(0, tree.root.size(), tree.root) != 0) {
        return std::string();
    }
    return path.substr(tree.root.size());
}

bool SkinExists(const SkinFolderTree& tree, const std::string& path) {
    const std::string relative = BelowRoot(tree, path);
    return !relative.empty() && !ResolveSkinFile(tree, tree.root, relative).empty();
}

}  // namespace

std::string SkinChangeTarget(const SkinFolderTree& tree, std::string_view skin,
                             std::string_view target) {
    const std::string wanted = WithPlatformSeparators(target);
    const std::string current =
        JoinPath(tree.root, kSkinPathCapacity, WithPlatformSeparators(skin));
    const std::string_view currentView(current);
    // The root ends with a separator, so the current path always has one.
    const std::size_t last = LastSeparator(currentView);
    const std::string inside = Candidate(currentView.substr(0, last + 1), wanted);
    if (SkinExists(tree, inside) || LastSeparator(skin) == std::string_view::npos) {
        return BelowRoot(tree, inside);
    }
    const std::string_view folder = currentView.substr(0, last);
    const std::size_t parentEnd = LastSeparator(folder);
    const std::string parent(folder.substr(0, parentEnd == std::string_view::npos ? 0 : parentEnd));
    return BelowRoot(tree, Candidate(JoinPath(parent, kSkinPathCapacity, "/"), wanted));
}

}  // namespace ostrel
