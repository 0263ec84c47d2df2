#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

class FileSystem;

// A folder plus a pattern, or plus a subfolder's name and separator, gets at
// most this many bytes; a folder whose search path would be longer is not
// searched.
inline constexpr std::size_t kSearchPathMaxBytes = 259;

// Called with the folder searched (ending with '/') and the name of one match.
// A non-zero result ends the whole search with that result.
using FileVisitor = std::function<int(const std::string& folder, const std::string& name)>;

// 1 when `name` matches `pattern`: '*' stands for any run of bytes, '?' for one
// byte, other bytes compare ignoring ASCII case, and a trailing ".*" also
// matches a name without any extension, so "*.*" matches every name.
int MatchesFilePattern(std::string_view name, std::string_view pattern);

// The folder's entries sorted by name ignoring ASCII case (equal names in byte
// order), the order a case-insensitive file system lists them in, so listings
// are stable and alphabetical wherever they are made. 0 and no names when the
// folder cannot be read.
int ListFolderByName(const FileSystem& files, const std::string& folder,
                     std::vector<std::string>& names);

// Visits every entry of `folder` (ending with '/') that matches `pattern`,
// folders included, then searches each subfolder in the same way while
// `depth` allows: depth 0 searches the folder alone. Returns 0 when the search
// ran to its end, else the first non-zero result of the visitor.
int SearchFiles(const FileSystem& files, const std::string& folder, std::string_view pattern,
                const FileVisitor& visitor, int depth);

}  // namespace ostrel
