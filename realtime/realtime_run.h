#pragma once

#include <sched.h>
#include <signal.h>

#include "realtime/realtime_scheduling.h"

namespace bounce {

// Real-time scheduling for the thread that presents, for the length of a run: the thread then
// gets the processor before ordinary work when a blank is due, and its memory is locked where
// allowed so that no page fault delays a present. The process raises the thread itself where
// it may (a real-time priority limit, or the right to raise priorities); otherwise it asks
// RealtimeKit, the desktop's daemon that hands out real-time scheduling to ordinary users, as
// audio servers do. Where neither works, the run goes on at ordinary priority.
//
// A thread that runs at real-time priority for longer than the process's real-time time limit
// without blocking is warned by the kernel with SIGXCPU (and killed at the hard limit); the
// warning puts it back to ordinary scheduling, and the run's figures say so.
class RealtimeRun {
  public:
    RealtimeRun() = default;
    ~RealtimeRun() { end(); }
    RealtimeRun(const RealtimeRun&) = delete;
    RealtimeRun& operator=(const RealtimeRun&) = delete;

    // Raises the calling thread; a second call does nothing.
    void begin();
    // Gives back what begin took.
    void end();

    bool raised() const { return raised_; }
    // What the last run got, as begin left it and end found it; kept after end for the reports.
    const RealtimeScheduling& scheduling() const { return scheduling_; }

  private:
    bool raised_ = false;
    bool locked_ = false;
    int oldPolicy_ = SCHED_OTHER;
    sched_param oldParameters_{};
    struct sigaction oldTimeLimitAction_ {};
    RealtimeScheduling scheduling_;
};

}  // namespace bounce
