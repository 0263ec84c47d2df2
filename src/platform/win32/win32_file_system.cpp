#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_handle.h"

namespace ostrel {
namespace {

constexpr DWORD kNoAttributes = INVALID_FILE_ATTRIBUTES;

// The attributes of what the path names, following a link to its target as
// the POSIX stat does.
DWORD AttributesOf(const std::string& path) {
    const std::wstring wide = WidePath(path);
    if (wide.empty()) return kNoAttributes;
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == kNoAttributes || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        return attributes;
    }
    Win32Handle target(CreateFileW(wide.c_str(), 0,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!target.valid() || !GetFileInformationByHandle(target.get(), &info)) return kNoAttributes;
    return info.dwFileAttributes;
}

// The path the system knows the file or folder by, every link, "." and ".."
// resolved; empty when the path reaches nothing.
std::wstring FinalPathOf(const std::wstring& path) {
    Win32Handle file(CreateFileW(path.c_str(), 0,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) return {};
    std::wstring final(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 4; ++attempt) {
        const DWORD length = GetFinalPathNameByHandleW(
            file.get(), final.data(), static_cast<DWORD>(final.size()),
            FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) return {};
        if (length < final.size()) {
            final.resize(length);
            break;
        }
        final.resize(length + 1);  // the size asked for, with its terminator
    }
    // The answer comes in the long-path form; the program's paths do without it.
    if (final.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\" + final.substr(7);
    if (final.rfind(L"\\\\?\\", 0) == 0) return final.substr(4);
    return final;
}

// The file a write to path lands in: where a link leads, so that a settings
// file the user keeps as a link to another place stays one. A link that
// leads nowhere is replaced itself.
std::wstring WriteTargetOf(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == kNoAttributes || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return path;
    const std::wstring target = FinalPathOf(path);
    return target.empty() ? path : target;
}

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}

std::wstring BaseNameOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// A sibling of the target, so the final move never crosses volumes.
HANDLE CreateTempBeside(const std::wstring& path, std::wstring& tempPath) {
    const std::wstring stem = FolderOf(path) + L"\\" + BaseNameOf(path) + L".tmp" +
                              std::to_wstring(GetCurrentProcessId()) + L"-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = stem + std::to_wstring(attempt);
        const HANDLE file = CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

// ReplaceFileW keeps what the user gave the old file (its security, its
// creation time, its streams); a target that does not exist yet is moved
// into place, written through so the move itself survives a crash.
bool MoveIntoPlace(const std::wstring& tempPath, const std::wstring& path) {
    if (GetFileAttributesW(path.c_str()) != kNoAttributes &&
        ReplaceFileW(path.c_str(), tempPath.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                     nullptr, nullptr)) {
        return true;
    }
    return MoveFileExW(tempPath.c_str(), path.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// How much of a path is its root ("C:", "\\server\share", or a leading
// separator): the part no folder is made for.
std::size_t RootLength(const std::wstring& path) {
    if (path.size() >= 2 && path[1] == L':') return 2;
    if (path.rfind(L"\\\\", 0) == 0) {
        const std::size_t server = path.find(L'\\', 2);
        if (server == std::wstring::npos) return path.size();
        const std::size_t share = path.find(L'\\', server + 1);
        return share == std::wstring::npos ? path.size() : share;
    }
    return 0;
}

}  // namespace

FileReadStatus Win32FileSystem::ReadFile(const std::string& path, std::size_t maxBytes,
                                         std::string& bytes) const {
    bytes.clear();
    const std::wstring wide = WidePath(path);
    if (wide.empty()) return FileReadStatus::Failed;
    // Other programs may hold the file open for writing (an editor saving a
    // skin): reading it must not be refused for that. Opening never waits (a
    // pipe that is busy fails at once), and only a file on a disk is read, not
    // a pipe, a console or another device a skin may name.
    Win32Handle file(CreateFileW(wide.c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid() || GetFileType(file.get()) != FILE_TYPE_DISK) return FileReadStatus::Failed;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) return FileReadStatus::Failed;

    // One byte past the cap tells a file of exactly maxBytes from a longer one;
    // the size is only a first guess, as the file may grow while it is read.
    const std::size_t limit = maxBytes + 1;
    const auto expected = static_cast<std::size_t>(size.QuadPart > 0 ? size.QuadPart : 0);
    std::string buffer(std::min(limit, expected + 1), '\0');
    std::size_t filled = 0;
    while (filled < limit) {
        if (filled == buffer.size()) buffer.resize(std::min(limit, buffer.size() * 2));
        const DWORD want =
            static_cast<DWORD>(std::min<std::size_t>(buffer.size() - filled, 1u << 30));
        DWORD got = 0;
        if (!::ReadFile(file.get(), buffer.data() + filled, want, &got, nullptr)) {
            return FileReadStatus::Failed;
        }
        if (got == 0) break;
        filled += got;
    }
    const bool truncated = filled > maxBytes;
    buffer.resize(truncated ? maxBytes : filled);
    bytes = std::move(buffer);
    return truncated ? FileReadStatus::Truncated : FileReadStatus::Complete;
}

int Win32FileSystem::WriteFileAtomic(const std::string& path, std::string_view bytes) {
    // A folder is never replaced by a file, whatever a move would allow.
    if (path.empty() || FolderExists(path)) return 0;
    // The temporary file goes beside the target, so the move replaces the
    // target itself and never the link that leads to it.
    const std::wstring wide = WriteTargetOf(WidePath(path));
    std::wstring tempPath;
    Win32Handle temp(CreateTempBeside(wide, tempPath));
    if (!temp.valid()) return 0;
    const bool written = WriteAll(temp.get(), bytes) && FlushFileBuffers(temp.get());
    if (!temp.Close() || !written || !MoveIntoPlace(tempPath, wide)) {
        DeleteFileW(tempPath.c_str());
        return 0;
    }
    return 1;
}

int Win32FileSystem::CreateFolders(const std::string& path) {
    const std::wstring wide = WidePath(path);
    if (wide.empty()) return 0;
    std::size_t pos = RootLength(wide);
    while (pos != std::wstring::npos && pos < wide.size()) {
        pos = wide.find(L'\\', pos + 1);
        const std::wstring part = wide.substr(0, pos);
        if (!CreateDirectoryW(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            // A folder that exists but may not be created again (a drive root,
            // a share) is no failure; the check at the end tells.
            const DWORD attributes = GetFileAttributesW(part.c_str());
            if (attributes == kNoAttributes || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return 0;
        }
    }
    return FolderExists(path);
}

int Win32FileSystem::FileExists(const std::string& path) const {
    const DWORD attributes = AttributesOf(path);
    return attributes != kNoAttributes && !(attributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}

int Win32FileSystem::FolderExists(const std::string& path) const {
    const DWORD attributes = AttributesOf(path);
    return attributes != kNoAttributes && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}

int Win32FileSystem::ResolvePath(const std::string& path, std::string& resolved) const {
    resolved.clear();
    const std::wstring wide = WidePath(path);
    if (wide.empty()) return 0;
    const std::wstring final = FinalPathOf(wide);
    if (final.empty()) return 0;
    resolved = ProgramPath(final);
    return 1;
}

int Win32FileSystem::ListFolder(const std::string& path, std::vector<std::string>& names) const {
    names.clear();
    if (!FolderExists(path)) return 0;
    std::wstring pattern = WidePath(path);
    if (!pattern.ends_with(L'\\')) pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND ? 1 : 0;
    do {
        const std::wstring_view name(entry.cFileName);
        if (name != L"." && name != L"..") names.push_back(Utf8FromWide(name));
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return 1;
}

}  // namespace ostrel
