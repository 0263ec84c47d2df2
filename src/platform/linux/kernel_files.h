#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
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

// A kernel file kept open and read again from its start each time: opening
// a path is the costly part of reading /proc and /sys, and a seq_file or
// attribute file produces fresh content for every read from offset 0.
enum class KernelFileKind {
    // Produced record by record (diskstats, mountinfo): read until the end.
    Records,
    // Produced whole by one call (stat, meminfo, statm, every sysfs
    // attribute): a read that leaves room in the buffer got all of it, which
    // saves the second call that would only report the end.
    Whole,
};

class KernelFile {
public:
    KernelFile() = default;
    explicit KernelFile(const KernelPath& path, KernelFileKind kind = KernelFileKind::Records);
    ~KernelFile();
    KernelFile(KernelFile&& other) noexcept;
    KernelFile& operator=(KernelFile&& other) noexcept;
    KernelFile(const KernelFile&) = delete;
    KernelFile& operator=(const KernelFile&) = delete;

    // The whole text; 1, or 0 when the file cannot be opened or read (a
    // failed read closes it, and the next read opens the path afresh).
    int Read();
    std::string_view view() const { return std::string_view(bytes_.data(), length_); }
    // The text without surrounding blanks, for attribute files; empty when
    // unreadable.
    std::string_view ReadAttribute();
    // Whether the file is there: opens it, if it is not open yet, for the
    // next read.
    bool Exists() { return EnsureOpen(); }

private:
    bool EnsureOpen();
    void Close();

    std::string path_;
    KernelFileKind kind_ = KernelFileKind::Records;
    int fd_ = -1;
    std::vector<char> bytes_;
    size_t length_ = 0;
};

// Reads a short attribute file (a number, a word) into buffer; its text
// without surrounding blanks, or empty when it cannot be read.
std::string_view ReadAttribute(const KernelPath& path, char* buffer, size_t capacity);

// The entries of one folder, "." and ".." left out. The folder stays open,
// so Rewind lists it again without opening it anew.
class DirectoryReader {
public:
    DirectoryReader() = default;
    explicit DirectoryReader(const KernelPath& path);
    ~DirectoryReader();
    DirectoryReader(const DirectoryReader&) = delete;
    DirectoryReader& operator=(const DirectoryReader&) = delete;

    bool Open(const KernelPath& path);
    bool is_open() const { return fd_ >= 0; }
    bool Rewind();
    bool Next(std::string_view& name);

private:
    int fd_ = -1;
    alignas(8) char buffer_[4096];
    long filled_ = 0;
    long offset_ = 0;
};

// Brings entries, each with a `name` and a `listed` flag, in line with what
// the folder lists now: an entry whose name is gone is dropped, and a new
// name gets an entry at the end, handed to open(entry, name).
template <typename Entry, typename Open>
void FollowFolder(DirectoryReader& folder, std::vector<Entry>& entries, Open open) {
    for (Entry& entry : entries) entry.listed = false;
    std::string_view name;
    while (folder.Next(name)) {
        auto known = std::find_if(entries.begin(), entries.end(),
                                  [&](const Entry& entry) { return entry.name == name; });
        if (known == entries.end()) {
            entries.emplace_back();
            open(entries.back(), name);
            known = entries.end() - 1;
        }
        known->listed = true;
    }
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& entry) { return !entry.listed; }),
                  entries.end());
}

// The target of a symbolic link, empty when it is none.
std::string_view ReadLinkTarget(const KernelPath& path, char* buffer, size_t capacity);

}  // namespace ostrel
