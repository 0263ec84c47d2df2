#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace ostrel {

// Reading /proc and /sys without allocating in the steady state: paths are
// built in a fixed buffer, file text goes into a buffer that only grows, and
// folders are listed with the raw directory-entry call instead of opendir,
// which allocates a buffer per listing.

// A path under a root folder ("/" for the real system, a fixture tree in
// tests). A path that would not fit is marked invalid and opens nothing.
class KernelPath {
public:
    explicit KernelPath(std::string_view root);
    KernelPath& Add(std::string_view part);  // adds "/" and part
    const char* c_str() const { return text_; }
    bool valid() const { return valid_; }

private:
    char text_[4096];
    size_t length_ = 0;
    bool valid_ = true;
};

// The whole text of a kernel file, read in one go from its start.
class FileText {
public:
    // 1, or 0 when the file cannot be opened or read.
    int Read(const KernelPath& path);
    std::string_view view() const { return std::string_view(bytes_.data(), length_); }

private:
    std::vector<char> bytes_;
    size_t length_ = 0;
};

// Reads a short attribute file (a number, a word) into buffer; its text
// without surrounding blanks, or empty when it cannot be read.
std::string_view ReadAttribute(const KernelPath& path, char* buffer, size_t capacity);

// The entries of one folder, "." and ".." left out.
class DirectoryReader {
public:
    explicit DirectoryReader(const KernelPath& path);
    ~DirectoryReader();
    DirectoryReader(const DirectoryReader&) = delete;
    DirectoryReader& operator=(const DirectoryReader&) = delete;

    bool is_open() const { return fd_ >= 0; }
    bool Next(std::string_view& name);

private:
    int fd_ = -1;
    alignas(8) char buffer_[4096];
    long filled_ = 0;
    long offset_ = 0;
};

// The target of a symbolic link, empty when it is none.
std::string_view ReadLinkTarget(const KernelPath& path, char* buffer, size_t capacity);

}  // namespace ostrel
