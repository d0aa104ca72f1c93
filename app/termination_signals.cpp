#include "app/termination_signals.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <array>
#include <cerrno>

namespace bounce {

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

// The end of the socket pair the handler writes to; the handler may only touch this.
volatile sig_atomic_t writeEnd = -1;

void onSignal(int number) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(number);
    // Nothing can be done about a full socket: one byte waiting there ends the loop already.
    [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
    errno = savedErrno;
}

void handleWith(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kSignals) {
        sigaction(number, &action, nullptr);
    }
}

}  // namespace

TerminationSignals::TerminationSignals() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets_) != 0) {
        return;
    }
    writeEnd = sockets_[0];
    notifier_ = new QSocketNotifier(sockets_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::arrived);
    handleWith(onSignal);
}

TerminationSignals::~TerminationSignals() {
    if (notifier_ == nullptr) {
        return;
    }
    handleWith(SIG_DFL);
    writeEnd = -1;
    delete notifier_;
    close(sockets_[0]);
    close(sockets_[1]);
}

bool TerminationSignals::anyArrived() {
    drain();
    return anyArrived_;
}

void TerminationSignals::arrived() {
    drain();
    // As closing the main form does: every event loop ends, a modal one included.
    QCoreApplication::exit(0);
}

void TerminationSignals::drain() {
    char bytes[16];
    while (read(sockets_[1], bytes, sizeof bytes) > 0) {
        anyArrived_ = true;
    }
}

}  // namespace bounce
