#include "fakes/fake_file_system.h"

namespace ostrel::test {

FileReadStatus FakeFileSystem::ReadFile(const std::string& path, std::size_t maxBytes,
                                        std::string& bytes) const {
    bytes.clear();
    const auto it = files.find(path);
    if (it == files.end()) return FileReadStatus::Failed;
    if (it->second.size() > maxBytes) {
        bytes = it->second.substr(0, maxBytes);
        return FileReadStatus::Truncated;
    }
    bytes = it->second;
    return FileReadStatus::Complete;
}

int FakeFileSystem::WriteFileAtomic(const std::string& path, std::string_view bytes) {
    if (failWrites) return 0;
    ++writeCount;
    files[path] = std::string(bytes);
    return 1;
}

int FakeFileSystem::CreateFolders(const std::string& path) {
    if (path.empty()) return 0;
    // Every folder on the way is created too, as the real one does.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        folders.insert(path.substr(0, slash));
    }
    folders.insert(path);
    return 1;
}

int FakeFileSystem::FileExists(const std::string& path) const {
    return files.count(path) ? 1 : 0;
}

}  // namespace ostrel::test
