#include "platform/qt/qt_single_instance.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

#include <QLocalServer>
#include <QLocalSocket>

#include "platform/qt/x11_display_name.h"

namespace ostrel {
namespace {

constexpr char kActivateMessage[] = "activate\n";
constexpr int kMessageLength = sizeof(kActivateMessage) - 1;
constexpr int kWaitMs = 2000;

// The peer of a connected local socket runs as this user.
bool SameUser(const QLocalSocket& socket) {
    ucred credentials = {};
    socklen_t length = sizeof(credentials);
    const int fd = static_cast<int>(socket.socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
        return false;
    }
    return credentials.uid == getuid();
}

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

}  // namespace

QtSingleInstance::QtSingleInstance() = default;

QtSingleInstance::~QtSingleInstance() = default;

std::string QtSingleInstance::SessionName(const std::string& name) {
    return name + "-" + std::to_string(getuid()) + "-" + SessionPart();
}

InstanceClaim QtSingleInstance::Claim(const std::string& name) {
    const QString fullName = QString::fromStdString(SessionName(name));
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (server->listen(fullName)) {
        server_ = std::move(server);
        connect(server_.get(), &QLocalServer::newConnection, this, &QtSingleInstance::Accept);
        return InstanceClaim::First;
    }
    if (server->serverError() != QAbstractSocket::AddressInUseError) return InstanceClaim::Failed;
    return AskRunningInstance(fullName);
}

InstanceClaim QtSingleInstance::AskRunningInstance(const QString& fullName) {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(fullName);
    // The holder may be on its way out and no longer answer: it still holds
    // the name, so this start gives way all the same.
    if (!socket.waitForConnected(kWaitMs)) return InstanceClaim::AlreadyRunning;
    if (!SameUser(socket)) return InstanceClaim::Failed;
    socket.write(kActivateMessage, kMessageLength);
    socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kWaitMs);
    return InstanceClaim::AlreadyRunning;
}

void QtSingleInstance::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!SameUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        Read(socket);
    }
}

void QtSingleInstance::Read(QLocalSocket* socket) {
    if (socket->bytesAvailable() < kMessageLength) return;
    const QByteArray message = socket->read(kMessageLength);
    // One message per connection; anything else is not ours to act on.
    socket->disconnectFromServer();
    if (message == QByteArray(kActivateMessage, kMessageLength) && events_) {
        events_->OnActivateRequest();
    }
}

}  // namespace ostrel
