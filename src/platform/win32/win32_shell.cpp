#include "platform/win32/win32_shell.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/win32/com_apartment.h"
#include "platform/win32/shell_address.h"
#include "platform/win32/shell_link.h"
#include "platform/win32/user_folders.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"

namespace ostrel {
namespace {

// The user's default program for the address's kind: the browser for web
// pages, the mail program for mail addresses.
bool OpenWithShell(const std::wstring& address) {
    const ComApartment com;  // the shell may hand the address to a COM handler
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;  // the call's documented success bound
}

std::string FolderPart(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

Win32Shell::Win32Shell() : Win32Shell(OpenWithShell) {}

Win32Shell::Win32Shell(AddressOpener opener)
    : opener_(std::move(opener)), exePath_(RunningExecutablePath()) {}

std::string Win32Shell::ExecutableFolder() const { return FolderPart(exePath_); }

// Settings and the user's own skins both live in the roaming folder: the
// settings file's and the skin folders' own "Ostrel Monitor" folder is made
// below it by the callers, as on every system.
std::string Win32Shell::UserConfigFolder() const { return RoamingAppDataFolder(); }

std::string Win32Shell::UserDataFolder() const { return RoamingAppDataFolder(); }

std::string Win32Shell::AutostartEntryPath() const {
    const std::string folder = UserStartupFolder();
    return folder.empty() ? std::string() : folder + "/Ostrel Monitor.lnk";
}

int Win32Shell::WriteAutostartEntry(const std::string& path, const AutostartEntry& entry) {
    Win32FileSystem files;
    const std::string folder = FolderPart(path);
    if (!folder.empty() && !files.CreateFolders(folder)) return 0;
    const ComApartment com;
    if (!com.ready()) return 0;
    return WriteShellLink(path, {entry.program, entry.workingFolder, entry.description});
}

int Win32Shell::DeleteAutostartEntry(const std::string& path) {
    if (DeleteFileW(WidePath(path).c_str())) return 1;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 1 : 0;
}

bool Win32Shell::AutostartEntryOutdated(const std::string& path, const AutostartEntry& entry) const {
    const ComApartment com;
    ShellLinkFields link;
    // A file there that is no shortcut is not this program's to rewrite.
    if (!com.ready() || !ReadShellLink(path, link)) return false;
    return !SameWindowsPath(link.target, entry.program) ||
           !SameWindowsPath(link.workingFolder, entry.workingFolder);
}

bool Win32Shell::FileExists(const std::string& path) const {
    return Win32FileSystem().FileExists(path) == 1;
}

int Win32Shell::OpenAddress(const std::string& written) {
    const std::wstring address = ShellAddressToOpen(written);
    if (address.empty() || !opener_) return 0;
    return opener_(address) ? 1 : 0;
}

std::string Win32Shell::DriveDisplayName(char letter) const {
    if (letter < 'A' || letter > 'Z') return {};
    const wchar_t root[] = {static_cast<wchar_t>(letter), L':', L'\\', L'\0'};
    const ComApartment com;  // the shell's namespace may ask a drive's handler
    SHFILEINFOW info = {};
    if (SHGetFileInfoW(root, 0, &info, sizeof info, SHGFI_DISPLAYNAME) == 0) return {};
    return Utf8FromWide(info.szDisplayName);
}

}  // namespace ostrel
