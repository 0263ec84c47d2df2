#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

enum class FileReadStatus {
    Failed,     // missing, not a regular file, or unreadable; no bytes
    Complete,   // the whole file is in the buffer
    Truncated,  // the file is longer than the cap; the buffer holds its first bytes
};

// The file operations the settings and skin loaders need. Paths are UTF-8 and use
// '/' (the Windows file API takes it as well).
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Reads at most maxBytes bytes from the start of the file into bytes, so that an
    // enormous or endless file can never take more than the caller allows. Only a
    // regular file (or a link to one) is read: the open never waits, so a FIFO or a
    // device that a skin names fails at once instead of blocking the program.
    virtual FileReadStatus ReadFile(const std::string& path, std::size_t maxBytes,
                                    std::string& bytes) const = 0;

    // Replaces the file's content as one step: either the new bytes are all in place
    // or the old file is left exactly as it was. When path is a link, the file it
    // leads to is replaced and the link stays. Returns 1 or 0.
    virtual int WriteFileAtomic(const std::string& path, std::string_view bytes) = 0;

    // Creates the folder and every missing folder above it. Returns 1 when the folder
    // exists afterwards, 0 otherwise.
    virtual int CreateFolders(const std::string& path) = 0;

    // 1 when path names an existing regular file (or a link to one), else 0.
    virtual int FileExists(const std::string& path) const = 0;

    // 1 when path names an existing folder (or a link to one), else 0.
    virtual int FolderExists(const std::string& path) const = 0;

    // The path with every link, "." and ".." resolved, as the system names the file or
    // folder it reaches (an absolute path). Returns 1, or 0 with resolved empty when the
    // path reaches nothing.
    virtual int ResolvePath(const std::string& path, std::string& resolved) const = 0;

    // The names of the folder's entries (files and folders, without "." and ".."),
    // sorted by byte value so lookups among them are repeatable. Returns 1, or 0 with
    // no names when path is not a folder that can be read.
    virtual int ListFolder(const std::string& path, std::vector<std::string>& names) const = 0;

    // The separator this system's users see in paths. The program joins paths
    // with '/', which every system here takes; a path shown to the user is
    // written with this one (see ShownPath).
    virtual char Separator() const { return '/'; }
};

// `path` as the user of `files`' system writes it: every '/' the given separator.
std::string ShownPath(std::string_view path, const FileSystem& files);

}  // namespace ostrel
