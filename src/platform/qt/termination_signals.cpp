/*
 * Carries signals from the handler to the event loop through a socket pair: the handler writes the
 * signal number as one byte, and a notifier on the other end wakes Drain, which calls the
 * program's handler outside signal context.
 */
#include "platform/qt/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <QSocketNotifier>

namespace ostrel {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Written only by the constructor and destructor, read by the handler: a
// signal handler can reach nothing but a static.
volatile sig_atomic_t writeEnd = -1;

void OnSignal(int number) {
    // write() may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    if (writeEnd >= 0) (void)!write(writeEnd, &byte, 1);
    errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(Handler handler) : handler_(std::move(handler)) {
    if (writeEnd >= 0) return;  // another instance already listens
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_) != 0) return;
    // Neither end may block: Drain reads until the socket is empty, and a full buffer must not
    // hang the signal handler.
    fcntl(fds_[0], F_SETFL, O_NONBLOCK);
    fcntl(fds_[1], F_SETFL, O_NONBLOCK);
    writeEnd = fds_[1];
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kSignals) sigaction(number, &action, nullptr);
    notifier_ = new QSocketNotifier(fds_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Drain);
}

TerminationSignals::~TerminationSignals() {
    // An instance that installed nothing must not reset the signals of the one that did.
    if (notifier_ == nullptr) return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int number : kSignals) sigaction(number, &action, nullptr);
    writeEnd = -1;
    close(fds_[0]);
    close(fds_[1]);
}

void TerminationSignals::Drain() {
    unsigned char byte = 0;
    while (read(fds_[0], &byte, 1) == 1) {
        if (handler_) handler_(byte);
    }
}

}  // namespace ostrel
