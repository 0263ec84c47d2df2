#pragma once
#include <memory>
#include <string>

#include <QObject>

#include "platform/single_instance.h"

class QLocalServer;
class QLocalSocket;

namespace ostrel {

// One instance per user and desktop session through a local socket in the
// abstract namespace: the name dies with the process that holds it (no stale
// files after a crash), and only one process can listen on it. The socket
// name carries the user id and the display, and both ends check that the
// other runs as the same user.
class QtSingleInstance : public QObject, public SingleInstance {
public:
    QtSingleInstance();
    ~QtSingleInstance() override;

    void SetEvents(SingleInstanceEvents* events) override { events_ = events; }
    InstanceClaim Claim(const std::string& name) override;

    // The socket name used for `name` in this session.
    static std::string SessionName(const std::string& name);

private:
    void Accept();
    void Read(QLocalSocket* socket);
    InstanceClaim AskRunningInstance(const QString& fullName);

    SingleInstanceEvents* events_ = nullptr;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace ostrel
