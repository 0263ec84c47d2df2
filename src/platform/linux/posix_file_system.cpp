#include "platform/linux/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace ostrel {
namespace {

// Closes the descriptor when the scope ends, whatever path it leaves by.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closes now and reports the result: on some file systems a failed write only
    // shows up at close.
    int Close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0 ? 1 : 0;
    }

private:
    int fd_;
};

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return 0;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 1;
}

// A hidden sibling of the target, so the final rename never crosses file systems.
int CreateTempBeside(const std::string& path, std::string& tempPath) {
    const std::string stem =
        FolderOf(path) + "/." + BaseNameOf(path) + ".tmp" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = stem + std::to_string(attempt);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Makes the renamed file itself durable: without it a crash right after the rename
// can leave the folder pointing at the old file or at none.
void SyncFolder(const std::string& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

int WriteTemp(int fd, const std::string& path, std::string_view bytes) {
    struct stat old {};
    // The new file keeps the permissions the user gave the old one.
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (::fchmod(fd, old.st_mode & 07777) != 0) return 0;
    }
    return WriteAll(fd, bytes) && ::fsync(fd) == 0;
}

// Links followed before a chain is taken for a loop, as the kernel's own limit.
constexpr int kMaxLinkHops = 40;

// The file a write to path lands in: the end of path's chain of links, so that a
// settings file the user keeps as a link to another place stays one. A link whose
// target does not exist yet names the file to create.
std::string WriteTargetOf(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return current;
        target.resize(static_cast<std::size_t>(n));
        current = target.front() == '/' ? target : FolderOf(current) + "/" + target;
    }
    return current;
}

}  // namespace

FileReadStatus PosixFileSystem::ReadFile(const std::string& path, std::size_t maxBytes,
                                         std::string& bytes) const {
    bytes.clear();
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer, and a
    // device may wait for anything. A regular file reads the same either way.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return FileReadStatus::Failed;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return FileReadStatus::Failed;

    // One byte past the cap tells a file of exactly maxBytes from a longer one. The
    // size is only a first guess: the file may grow while it is read.
    const std::size_t limit = maxBytes + 1;
    const auto expected = static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 0);
    std::string buffer(std::min(limit, expected + 1), '\0');
    std::size_t filled = 0;
    while (filled < limit) {
        if (filled == buffer.size()) buffer.resize(std::min(limit, buffer.size() * 2));
        const ssize_t n = ::read(file.get(), buffer.data() + filled, buffer.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FileReadStatus::Failed;
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    const bool truncated = filled > maxBytes;
    buffer.resize(truncated ? maxBytes : filled);
    bytes = std::move(buffer);
    return truncated ? FileReadStatus::Truncated : FileReadStatus::Complete;
}

int PosixFileSystem::WriteFileAtomic(const std::string& linkOrFile, std::string_view bytes) {
    // The temporary file goes beside the target, so the rename replaces the target
    // itself and never the link that leads to it.
    const std::string path = WriteTargetOf(linkOrFile);
    std::string tempPath;
    FileDescriptor temp(CreateTempBeside(path, tempPath));
    if (temp.get() < 0) return 0;
    const int written = WriteTemp(temp.get(), path, bytes);
    if (!temp.Close() || !written || ::rename(tempPath.c_str(), path.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return 0;
    }
    SyncFolder(FolderOf(path));
    return 1;
}

int PosixFileSystem::CreateFolders(const std::string& path) {
    if (path.empty()) return 0;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        const std::string part = path.substr(0, pos);
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return 0;
    }
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? 1 : 0;
}

int PosixFileSystem::FileExists(const std::string& path) const {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? 1 : 0;
}

int PosixFileSystem::FolderExists(const std::string& path) const {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? 1 : 0;
}

int PosixFileSystem::ResolvePath(const std::string& path, std::string& resolved) const {
    resolved.clear();
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) return 0;
    resolved = real;
    std::free(real);
    return 1;
}

int PosixFileSystem::ListFolder(const std::string& path, std::vector<std::string>& names) const {
    names.clear();
    DIR* folder = ::opendir(path.c_str());
    if (folder == nullptr) return 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(folder);
    std::sort(names.begin(), names.end());
    return 1;
}

}  // namespace ostrel
