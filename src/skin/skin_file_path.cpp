#include "skin/skin_file_path.h"

#include <vector>

#include "platform/file_system.h"
#include "base/ascii_case.h"
#include "base/skin_text.h"

namespace ostrel {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool IsAbsolute(std::string_view name) {
    if (!name.empty() && IsSeparator(name.front())) return true;
    const bool driveLetter =
        name.size() >= 2 && name[1] == ':' &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    return driveLetter;
}

// The components below the root, with "." dropped and ".." applied; false
// when ".." climbs above the root.
bool SplitBelowRoot(std::string_view relative, std::vector<std::string>& components) {
    size_t start = 0;
    while (start <= relative.size()) {
        size_t end = start;
        while (end < relative.size() && !IsSeparator(relative[end])) ++end;
        const std::string_view part = relative.substr(start, end - start);
        if (part == "..") {
            if (components.empty()) return false;
            components.pop_back();
        } else if (!part.empty() && part != ".") {
            components.emplace_back(part);
        }
        start = end + 1;
    }
    return true;
}

std::string WithTrailingSlash(std::string_view folder) {
    std::string out(folder);
    if (out.empty() || out.back() != '/') out.push_back('/');
    return out;
}

// The entry of `folder` spelt as `component`, else the first one equal to it
// ignoring ASCII case in the listing's order; empty when there is none.
std::string MatchEntry(const FileSystem& files, const std::string& folder,
                       const std::string& component) {
    std::vector<std::string> names;
    if (!files.ListFolder(folder, names)) return std::string();
    std::string folded;
    for (const std::string& entry : names) {
        if (entry == component) return entry;
        if (folded.empty() && EqualsIgnoreAsciiCase(entry, component)) folded = entry;
    }
    return folded;
}

// The existing file as spelt in the tree, before links are looked at.
std::string FindInTree(const SkinFolderTree& tree, std::string_view folder, std::string_view name) {
    if (IsAbsolute(name)) return std::string();
    const std::string root = WithTrailingSlash(tree.root);
    const std::string joined = JoinPath(folder, kSkinPathCapacity, name);
    if (joined.compare(0, root.size(), root) != 0) return std::string();
    // A name ending in a separator names a folder.
    if (joined.empty() || IsSeparator(joined.back())) return std::string();
    std::vector<std::string> components;
    if (!SplitBelowRoot(std::string_view(joined).substr(root.size()), components) ||
        components.empty()) {
        return std::string();
    }
    std::string exact = root;
    for (size_t i = 0; i < components.size(); ++i) {
        exact += components[i];
        if (i + 1 < components.size()) exact += '/';
    }
    if (tree.files.FileExists(exact)) return exact;

    std::string current = root;
    for (size_t i = 0; i < components.size(); ++i) {
        const std::string entry = MatchEntry(tree.files, current, components[i]);
        if (entry.empty()) return std::string();
        current += entry;
        if (i + 1 < components.size()) current += '/';
    }
    return tree.files.FileExists(current) ? current : std::string();
}

bool LiesInside(const FileSystem& files, const std::string& resolvedFile, std::string_view folder) {
    std::string base;
    if (folder.empty() || !files.ResolvePath(std::string(folder), base)) return false;
    if (base.empty() || base.back() != '/') base.push_back('/');
    return resolvedFile.size() > base.size() && resolvedFile.compare(0, base.size(), base) == 0;
}

// `base` is the folder besides the root that the resolved file may lie in; an
// empty one stands for the folder the file was found in.
LocatedSkinFile Locate(const SkinFolderTree& tree, std::string_view folder, std::string_view name,
                       std::string_view base) {
    LocatedSkinFile found;
    const std::string path = FindInTree(tree, folder, name);
    std::string resolved;
    if (path.empty() || !tree.files.ResolvePath(path, resolved)) return found;
    const std::string own = base.empty() ? path.substr(0, path.rfind('/') + 1) : std::string();
    if (!LiesInside(tree.files, resolved, base.empty() ? std::string_view(own) : base) &&
        !LiesInside(tree.files, resolved, tree.root)) {
        return found;
    }
    found.path = path;
    found.resolved = std::move(resolved);
    return found;
}

}  // namespace

LocatedSkinFile LocateSkinFile(const SkinFolderTree& tree, std::string_view folder,
                               std::string_view name) {
    if (folder.empty()) return {};
    return Locate(tree, folder, name, folder);
}

std::string FindSkinIniInTree(const SkinFolderTree& tree, std::string_view name) {
    return Locate(tree, tree.root, name, {}).path;
}

std::string ResolveSkinFile(const SkinFolderTree& tree, std::string_view folder,
                            std::string_view name) {
    return LocateSkinFile(tree, folder, name).path;
}

}  // namespace ostrel
