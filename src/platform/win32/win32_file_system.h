#pragma once
#include "platform/file_system.h"

namespace ostrel {

// FileSystem over the wide Win32 file calls. Program paths are UTF-8 with '/'
// or '\\'; they reach the API as UTF-16.
class Win32FileSystem final : public FileSystem {
public:
    FileReadStatus ReadFile(const std::string& path, std::size_t maxBytes,
                            std::string& bytes) const override;
    int WriteFileAtomic(const std::string& path, std::string_view bytes) override;
    int CreateFolders(const std::string& path) override;
    int FileExists(const std::string& path) const override;
    int FolderExists(const std::string& path) const override;
    int ResolvePath(const std::string& path, std::string& resolved) const override;
    char Separator() const override { return '\\'; }
    int ListFolder(const std::string& path, std::vector<std::string>& names) const override;
};

}  // namespace ostrel
