#include "platform/win32/user_folders.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/win32/wide_text.h"

namespace ostrel {

namespace {

std::string KnownFolder(REFKNOWNFOLDERID id) {
    PWSTR folder = nullptr;
    std::string path;
    if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &folder) == S_OK) {
        path = ProgramPath(folder);
    }
    CoTaskMemFree(folder);
    while (path.size() > 3 && path.ends_with('/')) path.pop_back();
    return path;
}

}  // namespace

std::string RoamingAppDataFolder() { return KnownFolder(FOLDERID_RoamingAppData); }

std::string UserStartupFolder() { return KnownFolder(FOLDERID_Startup); }

std::string RunningExecutablePath() {
    // The path may be longer than MAX_PATH; the call says so by filling the
    // whole buffer.
    std::wstring buffer(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 6; ++attempt) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) return ProgramPath(std::wstring_view(buffer.data(), length));
        buffer.resize(buffer.size() * 2);
    }
    return {};
}

}  // namespace ostrel
