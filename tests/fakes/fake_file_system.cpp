/*
 * Answers file system calls from the public maps, where a folder exists either because it was
 * registered or because some path lies below it. FolderExists is therefore ListFolder with the
 * names thrown away, and ResolvePath relies on both existence checks for its final answer.
 */
#include "fakes/fake_file_system.h"

namespace ostrel::test {

FileReadStatus FakeFileSystem::ReadFile(const std::string& path, std::size_t maxBytes,
                                        std::string& bytes) const {
    bytes.clear();
    const auto it = files.find(path);
    if (it == files.end()) return FileReadStatus::Failed;
    // A file of exactly maxBytes is still complete: with a limit of 4, "abcd" gives Complete,
    // while "abcde" gives "abcd" and Truncated.
    if (it->second.size() > maxBytes) {
        bytes = it->second.substr(0, maxBytes);
        return FileReadStatus::Truncated;
    }
    bytes = it->second;
    return FileReadStatus::Complete;
}

int FakeFileSystem::WriteFileAtomic(const std::string& path, std::string_view bytes) {
    // A refused write is not counted in writeCount.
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

int FakeFileSystem::FileExists(const std::string& path) const { return files.count(path) ? 1 : 0; }

int FakeFileSystem::FolderExists(const std::string& path) const {
    std::vector<std::string> names;
    return ListFolder(path, names);
}

// Moves components from rest to parts, and restarts from the link's target whenever the joined
// parts name a link. With a link from /a to /x, "/a/b" turns into rest "/x/b" and ends as "/x/b".
// On failure resolved stays empty.
int FakeFileSystem::ResolvePath(const std::string& path, std::string& resolved) const {
    resolved.clear();
    std::vector<std::string> parts;
    std::string current;
    int hops = 0;
    std::string rest = path;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string part = rest.substr(0, slash);
        rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // Links before this point are already replaced, so ".." leads to the parent of the
            // target, not of the link; at the root it does nothing.
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
        std::string joined;
        for (const std::string& p : parts) joined += "/" + p;
        const auto link = links.find(joined);
        if (link == links.end()) continue;
        // Ends links that lead back to themselves: the 41st link followed gives 0.
        if (++hops > 40) return 0;
        // Start again from the link's target with what is left of the path.
        rest = link->second + (rest.empty() ? "" : "/" + rest);
        parts.clear();
    }
    for (const std::string& p : parts) current += "/" + p;
    if (current.empty()) current = "/";
    if (!FileExists(current) && !FolderExists(current)) return 0;
    resolved = current;
    return 1;
}

int FakeFileSystem::ListFolder(const std::string& path, std::vector<std::string>& names) const {
    names.clear();
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // The closing slash keeps "/ab" from counting as an entry of "/a".
    const std::string prefix = folder == "/" ? folder : folder + "/";
    bool exists = folders.count(folder) != 0;
    std::set<std::string> entries;
    const auto add = [&](const std::string& p) {
        if (p.size() <= prefix.size() || p.compare(0, prefix.size(), prefix) != 0) return;
        exists = true;
        const std::size_t end = p.find('/', prefix.size());
        // Only the next component is taken, so "/a/b/c" lists "b" for "/a"; the set drops repeats
        // and sorts the names.
        entries.insert(
            p.substr(prefix.size(), end == std::string::npos ? end : end - prefix.size()));
    };
    for (const auto& file : files) add(file.first);
    for (const std::string& f : folders) add(f);
    // A path registered as a file is never a folder, even with paths below it.
    if (!exists || files.count(folder) != 0) return 0;
    names.assign(entries.begin(), entries.end());
    return 1;
}

}  // namespace ostrel::test
