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

}  // namespace

std::string ConfigHomeFrom(const char* xdgConfigHome, const char* home) {
    // freedesktop.org base directory rules: a relative $XDG_CONFIG_HOME is invalid
    // and must be ignored.
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
        return WithoutTrailingSlashes(xdgConfigHome);
    }
    if (home != nullptr && home[0] == '/') {
        const std::string base = WithoutTrailingSlashes(home);
        return (base == "/" ? "" : base) + "/.config";
    }
    return {};
}

std::string UserConfigHome() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        const passwd* entry = getpwuid(getuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    return ConfigHomeFrom(std::getenv("XDG_CONFIG_HOME"), home);
}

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
