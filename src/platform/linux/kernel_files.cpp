/*
 * Reads kernel text files, attributes, links and folders through raw descriptors, reporting
 * failure as 0, false or an empty view. A path is built part by part in a fixed buffer and carries
 * its own validity, which is checked before it is used to open anything. KernelFile and
 * DirectoryReader hold on to their descriptor between calls, whereas FileText and the free
 * ReadAttribute open and close on each call. The views handed out point into the reader's or the
 * caller's buffer and go stale once that buffer is filled again.
 */
#include "platform/linux/kernel_files.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/linux/kernel_text.h"

namespace ostrel {

namespace {

// The record the getdents64 call fills (see getdents(2)): inode and offset
// (8 bytes each), record length (2), type (1), then the NUL-ended name.
constexpr size_t EntryLengthOffset = 16;
constexpr size_t EntryNameOffset = 19;

long ReadSome(int fd, char* buffer, size_t capacity) {
    for (;;) {
        const ssize_t n = read(fd, buffer, capacity);
        if (n >= 0 || errno != EINTR) return static_cast<long>(n);
    }
}

}  // namespace

// Trailing slashes are dropped because Add puts one before each part: the root "/" becomes empty,
// and adding "sys" gives "/sys" instead of "//sys".
KernelPath::KernelPath(std::string_view root) {
    while (!root.empty() && root.back() == '/') root.remove_suffix(1);
    if (root.size() >= sizeof text_) {
        valid_ = false;
        root = {};
    }
    std::memcpy(text_, root.data(), root.size());
    length_ = root.size();
    text_[length_] = '\0';
}

KernelPath& KernelPath::Add(std::string_view part) {
    while (!part.empty() && part.front() == '/') part.remove_prefix(1);
    // The 1 is for the slash, and >= keeps a byte for the closing NUL. A part that does not fit
    // leaves the text as it was, a shorter path that may well exist, so valid() must be asked
    // before c_str() is used. Later calls do not make the path valid again.
    if (length_ + 1 + part.size() >= sizeof text_) {
        valid_ = false;
        return *this;
    }
    text_[length_++] = '/';
    std::memcpy(text_ + length_, part.data(), part.size());
    length_ += part.size();
    text_[length_] = '\0';
    return *this;
}

int FileText::Read(const KernelPath& path) {
    length_ = 0;
    if (!path.valid()) return 0;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    if (bytes_.empty()) bytes_.resize(4096);
    for (;;) {
        // Growing a full buffer before the read keeps the requested size above zero, so a result
        // of 0 can only mean the end of the file.
        if (length_ == bytes_.size()) bytes_.resize(bytes_.size() * 2);
        const long n = ReadSome(fd, bytes_.data() + length_, bytes_.size() - length_);
        if (n < 0) {
            close(fd);
            length_ = 0;
            return 0;
        }
        if (n == 0) break;
        length_ += static_cast<size_t>(n);
    }
    close(fd);
    return 1;
}

KernelFile::KernelFile(const KernelPath& path, KernelFileKind kind) : kind_(kind) {
    // An invalid path leaves path_ empty, which EnsureOpen takes as nothing to open.
    if (path.valid()) path_ = path.c_str();
}

KernelFile::~KernelFile() { Close(); }

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
KernelFile::KernelFile(KernelFile&& other) noexcept
    : path_(std::move(other.path_)),
      kind_(other.kind_),
      fd_(std::exchange(other.fd_, -1)),
      bytes_(std::move(other.bytes_)),
      length_(std::exchange(other.length_, 0)) {}

KernelFile& KernelFile::operator=(KernelFile&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far must be closed before it is overwritten, or it would leak.
        Close();
        path_ = std::move(other.path_);
        kind_ = other.kind_;
        fd_ = std::exchange(other.fd_, -1);
        bytes_ = std::move(other.bytes_);
        length_ = std::exchange(other.length_, 0);
    }
    return *this;
}

bool KernelFile::EnsureOpen() {
    if (fd_ < 0 && !path_.empty()) fd_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    return fd_ >= 0;
}

void KernelFile::Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

int KernelFile::Read() {
    length_ = 0;
    if (!EnsureOpen()) return 0;
    if (bytes_.empty()) bytes_.resize(4096);
    for (;;) {
        if (length_ == bytes_.size()) bytes_.resize(bytes_.size() * 2);
        ssize_t n;
        do {
            // pread takes its position from length_ and leaves the descriptor's own offset alone,
            // so the next Read starts at 0 without seeking.
            n = pread(fd_, bytes_.data() + length_, bytes_.size() - length_,
                      static_cast<off_t>(length_));
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            // EINVAL: the attribute has no value just now (the speed of a link
            // that is down). Anything else means the file went away with its
            // device: open the path afresh next time.
            if (errno != EINVAL) Close();
            length_ = 0;
            return 0;
        }
        if (n == 0) return 1;
        // This must be worked out before length_ grows. With a 4096-byte buffer, 900 bytes leave
        // room and end a Whole file; exactly 4096 do not, so the buffer doubles and reading goes
        // on.
        const bool roomLeft = static_cast<size_t>(n) < bytes_.size() - length_;
        length_ += static_cast<size_t>(n);
        if (roomLeft && kind_ == KernelFileKind::Whole) return 1;
    }
}

std::string_view KernelFile::ReadAttribute() {
    if (Read() != 1) return {};
    return TrimBlanks(view());
}

std::string_view ReadAttribute(const KernelPath& path, char* buffer, size_t capacity) {
    if (!path.valid() || capacity == 0) return {};
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    const long n = ReadSome(fd, buffer, capacity);
    close(fd);
    if (n <= 0) return {};
    return TrimBlanks(std::string_view(buffer, static_cast<size_t>(n)));
}

DirectoryReader::DirectoryReader(const KernelPath& path) { Open(path); }

bool DirectoryReader::Open(const KernelPath& path) {
    if (fd_ >= 0) close(fd_);
    fd_ = path.valid() ? open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    filled_ = offset_ = 0;
    return fd_ >= 0;
}

bool DirectoryReader::Rewind() {
    // The buffered entries must be dropped too, or the rest of the old listing would come out
    // before the new one.
    filled_ = offset_ = 0;
    return fd_ >= 0 && lseek(fd_, 0, SEEK_SET) == 0;
}

DirectoryReader::~DirectoryReader() {
    if (fd_ >= 0) close(fd_);
}

bool DirectoryReader::Next(std::string_view& name) {
    while (fd_ >= 0) {
        if (offset_ >= filled_) {
            filled_ = syscall(SYS_getdents64, fd_, buffer_, sizeof buffer_);
            offset_ = 0;
            if (filled_ <= 0) return false;
        }
        const char* entry = buffer_ + offset_;
        unsigned short length = 0;
        std::memcpy(&length, entry + EntryLengthOffset, sizeof length);
        // A record of length zero would never move the offset on, and the loop would not end.
        if (length == 0) return false;
        offset_ += length;
        // The name lies in buffer_, which a later call may refill, so callers copy it if they keep
        // it.
        name = std::string_view(entry + EntryNameOffset);
        if (name != "." && name != "..") return true;
    }
    return false;
}

std::string_view ReadLinkTarget(const KernelPath& path, char* buffer, size_t capacity) {
    if (!path.valid() || capacity == 0) return {};
    const ssize_t n = readlink(path.c_str(), buffer, capacity);
    // readlink cuts a long target without an error, so a completely filled buffer may hold only
    // part of it and counts as a failure.
    if (n <= 0 || static_cast<size_t>(n) >= capacity) return {};
    return std::string_view(buffer, static_cast<size_t>(n));
}

}  // namespace ostrel
