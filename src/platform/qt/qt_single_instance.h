#pragma once
#include <memory>
#include <string>
#include <vector>

#include <QObject>

#include "platform/single_instance.h"

class QSocketNotifier;

namespace ostrel {

// One instance per user and desktop session through a local socket in the
// abstract namespace: the name dies with the process that holds it (no stale
// files after a crash), and only one process can listen on it. The socket
// name carries the user id and the display, and both ends check that the
// other runs as the same user. The socket is the kernel's own, watched by the
// event loop, so the program needs none of Qt's network library.
class QtSingleInstance : public QObject, public SingleInstance {
public:
    QtSingleInstance();
    ~QtSingleInstance() override;

    void SetEvents(SingleInstanceEvents* events) override { events_ = events; }
    InstanceClaim Claim(const std::string& name) override;

    // The socket name used for `name` in this session.
    static std::string SessionName(const std::string& name);

private:
    struct Caller;

    void Accept();
    void Read(Caller& caller);
    void Drop(const Caller& caller);

    SingleInstanceEvents* events_ = nullptr;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> listening_;
    std::vector<std::unique_ptr<Caller>> callers_;
};

}  // namespace ostrel
