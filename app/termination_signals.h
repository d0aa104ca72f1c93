#pragma once

#include <QObject>
#include <QSocketNotifier>

namespace bounce {

// SIGTERM, SIGINT and SIGHUP (a shutdown, Ctrl+C in the terminal it was started from, a
// closed session) end the program as closing the control panel does: the event loop ends,
// the forms are destroyed and the process exits with 0; so do the other signals that would
// end it silently (SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, the real-time signals, ...). SIGPIPE
// is ignored from then on.
//
// A signal handler may do next to nothing, so it only writes the signal into a socket that
// the event loop watches; the loop then ends on the user-interface thread. The default
// handling comes back when this object goes, so that a signal during shutdown still ends it.
//
// Before the program's own loop runs, only the loops of start-up's error boxes can end, and
// start-up would go on to show the panel; so it asks `anyArrived` before it does.
class TerminationSignals : public QObject {
    Q_OBJECT

  public:
    TerminationSignals();
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether a termination signal has come, one that no event loop has seen yet included.
    bool anyArrived();
    // The latest one to come; 0 before any.
    int lastArrived() const { return lastArrived_; }

  private:
    void arrived();
    // Empties the socket, noting whether it held a signal.
    void drain();

    int sockets_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    bool anyArrived_ = false;
    int lastArrived_ = 0;
};

}  // namespace bounce
