/*
 * Works out the user's configuration and data folders and the shared data folders from environment
 * values, the home folder and the executable's path. The functions ending in From or For take
 * these as parameters, and the User functions fetch them and pass them on. An empty string stands
 * for an unknown folder, which UserAutostartFolder checks before it appends to one.
 */
#include "platform/linux/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace ostrel {
namespace {

// Stops at one character, so "/" stays "/" while "/home/a//" becomes "/home/a".
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// freedesktop.org base directory rules: a relative $XDG_..._HOME is invalid
// and must be ignored.
std::string BaseFolderFrom(const char* xdgValue, const char* home, const char* belowHome) {
    if (xdgValue != nullptr && xdgValue[0] == '/') return WithoutTrailingSlashes(xdgValue);
    if (home != nullptr && home[0] == '/') {
        const std::string base = WithoutTrailingSlashes(home);
        // A home of "/" is emptied first, giving "/.config" and not "//.config".
        return (base == "/" ? "" : base) + belowHome;
    }
    return {};
}

const char* HomeFolder() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset. The result points into the environment or getpwuid's static
    // storage, so use it at once and do not free it.
    if (home == nullptr || home[0] == '\0') {
        const passwd* entry = getpwuid(getuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    return home;
}

}  // namespace

std::string ConfigHomeFrom(const char* xdgConfigHome, const char* home) {
    return BaseFolderFrom(xdgConfigHome, home, "/.config");
}

std::string DataHomeFrom(const char* xdgDataHome, const char* home) {
    return BaseFolderFrom(xdgDataHome, home, "/.local/share");
}

std::vector<std::string> DataDirsFrom(const char* xdgDataDirs) {
    std::vector<std::string> folders;
    const std::string value = xdgDataDirs != nullptr ? xdgDataDirs : "";
    size_t start = 0;
    // For "/a:/b" start goes 0, 3, 6 and the loop ends, since 6 is past the size of 5.
    while (start <= value.size()) {
        size_t end = value.find(':', start);
        if (end == std::string::npos) end = value.size();
        const std::string entry = value.substr(start, end - start);
        // Relative entries are invalid by the same rules and are skipped.
        if (!entry.empty() && entry[0] == '/') folders.push_back(WithoutTrailingSlashes(entry));
        start = end + 1;
    }
    if (folders.empty()) folders = {"/usr/local/share", "/usr/share"};
    return folders;
}

std::vector<std::string> SharedDataFoldersFor(const char* xdgDataDirs,
                                              const std::string& executablePath) {
    std::vector<std::string> folders = DataDirsFrom(xdgDataDirs);
    const std::string exeFolder = FolderOf(executablePath);
    constexpr std::string_view kBin = "/bin/";
    // FolderOf keeps the final slash, so "/opt/x/bin/app" matches on "/bin/" and adds
    // "/opt/x/share". A program directly in "/bin/" has no prefix left and adds nothing.
    if (exeFolder.size() > kBin.size() &&
        exeFolder.compare(exeFolder.size() - kBin.size(), kBin.size(), kBin) == 0) {
        const std::string prefixShare = exeFolder.substr(0, exeFolder.size() - kBin.size()) + "/share";
        bool listed = false;
        for (const std::string& folder : folders) listed = listed || folder == prefixShare;
        if (!listed) folders.push_back(prefixShare);
    }
    return folders;
}

std::string UserConfigHome() { return ConfigHomeFrom(std::getenv("XDG_CONFIG_HOME"), HomeFolder()); }

std::string UserDataHome() { return DataHomeFrom(std::getenv("XDG_DATA_HOME"), HomeFolder()); }

std::string UserAutostartFolder() {
    const std::string config = UserConfigHome();
    return config.empty() ? std::string() : config + "/autostart";
}

std::string RunningExecutablePath() {
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink cuts a long path silently and adds no terminator, so a completely filled buffer
    // counts as a failure.
    if (length <= 0 || static_cast<size_t>(length) >= buffer.size()) return {};
    return std::string(buffer.data(), static_cast<size_t>(length));
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return path.substr(0, slash + 1);
}

}  // namespace ostrel
