#include "platform/linux/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace ostrel {
namespace {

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
        return (base == "/" ? "" : base) + belowHome;
    }
    return {};
}

const char* HomeFolder() {
    const char* home = std::getenv("HOME");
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

std::string UserConfigHome() { return ConfigHomeFrom(std::getenv("XDG_CONFIG_HOME"), HomeFolder()); }

std::string UserDataHome() { return DataHomeFrom(std::getenv("XDG_DATA_HOME"), HomeFolder()); }

std::string UserAutostartFolder() {
    const std::string config = UserConfigHome();
    return config.empty() ? std::string() : config + "/autostart";
}

std::string RunningExecutablePath() {
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<size_t>(length) >= buffer.size()) return {};
    return std::string(buffer.data(), static_cast<size_t>(length));
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return path.substr(0, slash + 1);
}

}  // namespace ostrel
