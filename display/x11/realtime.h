#pragma once

#include <sched.h>

namespace bounce {

// Real-time scheduling for the thread that presents, for the length of a run, where the
// process may have it (a real-time priority limit, or the right to raise priorities): the
// thread then gets the processor before ordinary work when a blank is due, and its memory is
// locked so that no page fault delays a present. Where it may not, nothing changes and
// nothing is said: the run goes on at ordinary priority.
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

  private:
    bool raised_ = false;
    bool locked_ = false;
    int oldPolicy_ = SCHED_OTHER;
    sched_param oldParameters_{};
};

}  // namespace bounce
