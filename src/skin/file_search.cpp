/*
 * Searches folders for names matching a pattern, in a stable alphabetical order. SearchFiles lists
 * a folder, passes its matches to the visitor and then, while depth remains, hands the same
 * listing to SearchSubfolders, which calls SearchFiles again one level down. A non-zero visitor
 * result travels back up through both and ends the search.
 */
#include "skin/file_search.h"

#include <algorithm>

#include "platform/file_system.h"
#include "base/ascii_case.h"

namespace ostrel {
namespace {

// For "aab" against "*ab", the star first takes nothing and 'a' matches; the second 'a' then fails
// against 'b', so the star takes one byte and "ab" matches from there.
bool GlobMatches(std::string_view name, std::string_view pattern) {
    // The usual two-cursor walk: on a mismatch go back to the last '*' and let
    // it take one more byte.
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            starName = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || AsciiUpper(pattern[p]) == AsciiUpper(name[n]))) {
            ++p;
            ++n;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    const bool less = std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return AsciiUpper(x) < AsciiUpper(y); });
    if (less) return true;
    // Names that differ only in case need a fixed order as well: "B" comes before "b". Without
    // this the sort could leave them either way round.
    return EqualsIgnoreAsciiCase(a, b) && a < b;
}

int SearchSubfolders(const FileSystem& files, const std::string& folder,
                     const std::vector<std::string>& names, std::string_view pattern,
                     const FileVisitor& visitor, int depth) {
    for (const std::string& name : names) {
        const std::string sub = folder + name + "/";
        // The listing holds files too, so non-folders are skipped here. The names were not
        // filtered by the pattern, so a folder "docs" is entered even when searching for "*.txt".
        if (sub.size() > kSearchPathMaxBytes || !files.FolderExists(sub)) continue;
        const int result = SearchFiles(files, sub, pattern, visitor, depth - 1);
        if (result != 0) return result;
    }
    return 0;
}

}  // namespace

int MatchesFilePattern(std::string_view name, std::string_view pattern) {
    if (GlobMatches(name, pattern)) return 1;
    const bool anyExtension = pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*";
    const bool noExtension = name.find('.') == std::string_view::npos;
    // "readme" fails "read*.*" for want of a dot, but matches once the ".*" is dropped and "read*"
    // is left.
    return anyExtension && noExtension && GlobMatches(name, pattern.substr(0, pattern.size() - 2))
               ? 1
               : 0;
}

int ListFolderByName(const FileSystem& files, const std::string& folder,
                     std::vector<std::string>& names) {
    if (!files.ListFolder(folder, names)) return 0;
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return 1;
}

int SearchFiles(const FileSystem& files, const std::string& folder, std::string_view pattern,
                const FileVisitor& visitor, int depth) {
    if (folder.size() + pattern.size() > kSearchPathMaxBytes) return 0;
    std::vector<std::string> names;
    // An unreadable folder gives 0, the same as a finished search, so its siblings are still
    // searched.
    if (!ListFolderByName(files, folder, names)) return 0;
    for (const std::string& name : names) {
        if (!MatchesFilePattern(name, pattern)) continue;
        const int result = visitor(folder, name);
        if (result != 0) return result;
    }
    // Depth 1 therefore covers the folder and its direct subfolders.
    if (depth <= 0) return 0;
    return SearchSubfolders(files, folder, names, pattern, visitor, depth);
}

}  // namespace ostrel
