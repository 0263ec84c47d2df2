#include "platform/qt/qt_single_instance.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include <QSocketNotifier>

#include "platform/qt/x11_display_name.h"

namespace ostrel {
namespace {

constexpr char kActivateMessage[] = "activate\n";
constexpr std::size_t kMessageLength = sizeof(kActivateMessage) - 1;
constexpr int kWaitMs = 2000;
// Callers that have not yet said their message; more are turned away, so
// nobody can make the first instance hold sockets without end.
constexpr std::size_t kMaxCallers = 8;

// A display name as part of a socket name: letters, digits, '.' and '_' kept. An
// X display is known by the server it names, not by how DISPLAY spells it, so
// ":0" and ":0.0" and "unix:0" share one instance.
std::string SessionPart() {
    const char* x11 = std::getenv("DISPLAY");
    std::string display;
    if (x11 != nullptr && x11[0] != '\0') {
        display = CanonicalX11Display(x11);
    } else if (const char* wayland = std::getenv("WAYLAND_DISPLAY")) {
        display = wayland;
    }
    std::string part;
    for (const char c : display) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_';
        part += plain ? c : '_';
    }
    return part;
}

// The abstract address of `name`: a leading zero byte, then the name without
// an ending zero (see unix(7)). False when the name does not fit.
bool AbstractAddress(const std::string& name, sockaddr_un& address, socklen_t& length) {
    address = {};
    address.sun_family = AF_UNIX;
    if (name.size() + 1 > sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return true;
}

// The process at the other end of a connected socket runs as this user.
bool SameUser(int fd) {
    ucred credentials = {};
    socklen_t length = sizeof(credentials);
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
    return credentials.uid == getuid();
}

void CloseQuietly(int fd) {
    if (fd >= 0) close(fd);
}

// Connects to the running instance and asks it to come forward. The holder
// may be on its way out and no longer answer: it still held the name, so this
// start gives way all the same.
InstanceClaim AskRunningInstance(const sockaddr_un& address, socklen_t length) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return InstanceClaim::Failed;
    const timeval wait{kWaitMs / 1000, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        CloseQuietly(fd);
        return InstanceClaim::AlreadyRunning;
    }
    if (!SameUser(fd)) {
        CloseQuietly(fd);
        return InstanceClaim::Failed;
    }
    // A local socket keeps what was sent for the reader after the writer has
    // closed (unix(7)), so this start need not wait for the holder to read it.
    (void)send(fd, kActivateMessage, kMessageLength, MSG_NOSIGNAL);
    CloseQuietly(fd);
    return InstanceClaim::AlreadyRunning;
}

}  // namespace

struct QtSingleInstance::Caller {
    int fd = -1;
    std::string received;
    std::unique_ptr<QSocketNotifier> readable;
};

QtSingleInstance::QtSingleInstance() = default;

QtSingleInstance::~QtSingleInstance() {
    for (const auto& caller : callers_) CloseQuietly(caller->fd);
    listening_.reset();
    CloseQuietly(listener_);
}

std::string QtSingleInstance::SessionName(const std::string& name) {
    return name + "-" + std::to_string(getuid()) + "-" + SessionPart();
}

InstanceClaim QtSingleInstance::Claim(const std::string& name) {
    sockaddr_un address;
    socklen_t length = 0;
    if (listener_ >= 0 || !AbstractAddress(SessionName(name), address, length)) {
        return InstanceClaim::Failed;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return InstanceClaim::Failed;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        const int error = errno;
        CloseQuietly(fd);
        return error == EADDRINUSE ? AskRunningInstance(address, length) : InstanceClaim::Failed;
    }
    if (listen(fd, static_cast<int>(kMaxCallers)) != 0) {
        CloseQuietly(fd);
        return InstanceClaim::Failed;
    }
    listener_ = fd;
    listening_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(listening_.get(), &QSocketNotifier::activated, this, [this] { Accept(); });
    return InstanceClaim::First;
}

void QtSingleInstance::Accept() {
    while (true) {
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        if (!SameUser(fd) || callers_.size() >= kMaxCallers) {
            CloseQuietly(fd);
            continue;
        }
        auto caller = std::make_unique<Caller>();
        caller->fd = fd;
        caller->readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        Caller* raw = caller.get();
        connect(raw->readable.get(), &QSocketNotifier::activated, this, [this, raw] { Read(*raw); });
        callers_.push_back(std::move(caller));
        Read(*raw);
    }
}

// One message per connection; anything else is not ours to act on.
void QtSingleInstance::Read(Caller& caller) {
    char buffer[kMessageLength];
    const std::size_t wanted = kMessageLength - caller.received.size();
    const ssize_t n = recv(caller.fd, buffer, wanted, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (n > 0) caller.received.append(buffer, static_cast<std::size_t>(n));
    if (n > 0 && caller.received.size() < kMessageLength) return;
    const bool asked = caller.received == std::string_view(kActivateMessage, kMessageLength);
    Drop(caller);  // caller is gone from here on
    if (asked && events_) events_->OnActivateRequest();
}

void QtSingleInstance::Drop(const Caller& caller) {
    const auto it = std::find_if(callers_.begin(), callers_.end(),
                                 [&caller](const auto& c) { return c.get() == &caller; });
    if (it == callers_.end()) return;
    (*it)->readable->setEnabled(false);
    CloseQuietly((*it)->fd);
    // The notifier may be the one whose signal is being delivered right now.
    (*it)->readable.release()->deleteLater();
    callers_.erase(it);
}

}  // namespace ostrel
