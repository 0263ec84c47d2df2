#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <type_traits>

namespace ostrel::test {

// Runs body(result) in a forked child and copies the result back, so a test can
// change what only a whole process can (mount namespace, resource limits)
// without touching the test process. Result is a plain record. Returns false
// when the child could not run or died before it reported.
template <typename Result, typename Body>
bool RunInChild(Result& result, Body body) {
    static_assert(std::is_trivially_copyable_v<Result>);
    int channel[2];
    if (pipe(channel) != 0) return false;
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return false;
    }
    if (child == 0) {
        close(channel[0]);
        Result inner{};
        body(inner);
        const ssize_t written = write(channel[1], &inner, sizeof inner);
        // No exit handlers: the test process's are not the child's to run.
        _exit(written == static_cast<ssize_t>(sizeof inner) ? 0 : 1);
    }
    close(channel[1]);
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&result);
    while (got < sizeof result) {
        const ssize_t n = read(channel[0], bytes + got, sizeof result - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return got == sizeof result && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Puts the calling process into a mount namespace of its own whose mounts
// propagate nowhere, as root or through a user namespace. Returns false with
// the reason when the system allows neither.
bool EnterPrivateMountNamespace(std::string& reason);

}  // namespace ostrel::test
