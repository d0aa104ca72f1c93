#include "app/termination_signals.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <array>
#include <cerrno>
#include <vector>

namespace bounce {

namespace {

// Every signal that would end the process silently: those a user, a session or a script sends
// to end a program, and those with no meaning here that would end it all the same. SIGXCPU,
// the kernel's warning at the real-time time limit, is a run's own (realtime_run.h); the ones
// of a fault (SIGSEGV, SIGBUS, ...) cannot be carried on from.
constexpr std::array kNamedSignals{SIGTERM, SIGINT,    SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,
                                   SIGALRM, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT};

std::vector<int> endingSignals() {
    std::vector<int> numbers(kNamedSignals.begin(), kNamedSignals.end());
    // The real-time signals end a process by default too; the C library keeps those below
    // SIGRTMIN for itself.
    for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) {
        numbers.push_back(number);
    }
    return numbers;
}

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
    for (int number : endingSignals()) {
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
    // A closed pipe on standard error means nothing to the program: a write to it fails, and
    // the stimuli go on.
    signal(SIGPIPE, SIG_IGN);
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
    ssize_t count = 0;
    while ((count = read(sockets_[1], bytes, sizeof bytes)) > 0) {
        anyArrived_ = true;
        lastArrived_ = static_cast<unsigned char>(bytes[count - 1]);
    }
}

}  // namespace bounce
