#pragma once
#include <functional>

#include <QObject>

class QSocketNotifier;

namespace ostrel {

// Turns SIGTERM, SIGHUP and SIGINT into calls on the UI thread, so that the
// program leaves through its orderly shutdown instead of being cut off.
// One instance per process.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(int signalNumber)>;

    explicit TerminationSignals(Handler handler);
    ~TerminationSignals() override;

    bool installed() const { return notifier_ != nullptr; }

private:
    void Drain();

    Handler handler_;
    int fds_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace ostrel
