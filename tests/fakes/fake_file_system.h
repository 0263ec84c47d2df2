#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace ostrel::test {

// Files and folders in memory. Paths are compared exactly as given.
class FakeFileSystem final : public FileSystem {
public:
    std::map<std::string, std::string> files;
    std::set<std::string> folders;
    // Links by the path that is one (no trailing '/') and the absolute path it leads
    // to. Only ResolvePath follows them: the other calls take a link's path as the
    // file registered under it.
    std::map<std::string, std::string> links;
    // When set, every WriteFileAtomic fails and leaves the files as they were.
    bool failWrites = false;
    int writeCount = 0;

    FileReadStatus ReadFile(const std::string& path, std::size_t maxBytes,
                            std::string& bytes) const override;
    int WriteFileAtomic(const std::string& path, std::string_view bytes) override;
    int CreateFolders(const std::string& path) override;
    int FileExists(const std::string& path) const override;
    // A folder exists when it was created or holds something.
    int FolderExists(const std::string& path) const override;
    // Follows links component by component; 1 when the result is a file or folder.
    int ResolvePath(const std::string& path, std::string& resolved) const override;
    // Entries come from the paths in files and folders.
    int ListFolder(const std::string& path, std::vector<std::string>& names) const override;

    // What the system's users write between folders ('\\' to act as Windows).
    char separator = '/';
    char Separator() const override { return separator; }
};

}  // namespace ostrel::test
