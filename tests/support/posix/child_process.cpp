/*
 * Moves the calling process into its own mount namespace, so mounts made by a test stay out of the
 * rest of the system. Root does it directly, another user by way of a user namespace. The change
 * lasts as long as the process, so it belongs in a child such as RunInChild makes.
 */
#include "support/posix/child_process.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ostrel::test {
namespace {

bool WriteText(const char* path, const std::string& text) {
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return ok;
}

// An unprivileged user becomes root of a new user namespace mapped onto itself.
bool EnterUserNamespace(std::string& reason) {
    // Read before unshare: until the maps are written, the new namespace reports the overflow ids
    // instead.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        reason = std::string("unshare(user, mount): ") + std::strerror(errno);
        return false;
    }
    // The kernel refuses an unprivileged gid_map until setgroups is denied, so the order matters.
    if (!WriteText("/proc/self/setgroups", "deny") ||
        !WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
        reason = "cannot map the user into its namespace";
        return false;
    }
    return true;
}

}  // namespace

bool EnterPrivateMountNamespace(std::string& reason) {
    if (geteuid() == 0) {
        if (unshare(CLONE_NEWNS) != 0) {
            reason = std::string("unshare(mount): ") + std::strerror(errno);
            return false;
        }
    } else if (!EnterUserNamespace(reason)) {
        return false;
    }
    // A new namespace copies shared mounts as shared, and they would still pass mounts on.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        reason = std::string("making / private: ") + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace ostrel::test
