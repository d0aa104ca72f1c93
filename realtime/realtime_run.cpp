#include "realtime/realtime_run.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>

#include "realtime/realtime_kit.h"

namespace bounce {

namespace {

// Above ordinary real-time helpers of the desktop, below the kernel's own threads.
constexpr int kPriority = 10;

// How long a Start waits at most for RealtimeKit. A desktop whose bus or daemon does not answer
// in that time runs at ordinary priority; the operator does not notice the wait.
constexpr std::chrono::milliseconds kRealtimeKitTimeout{300};

// The sanitizers reserve terabytes of shadow memory, which must never be locked.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMayLockMemory = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMayLockMemory = false;
#else
constexpr bool kMayLockMemory = true;
#endif
#else
constexpr bool kMayLockMemory = true;
#endif

// The raised thread, for the SIGXCPU handler, which may run on any thread of the process, and
// whether the handler put it back. Lock-free atomics are safe to touch from a signal handler.
std::atomic<pid_t> raisedThread{0};
std::atomic<bool> droppedByTimeLimit{false};
static_assert(std::atomic<pid_t>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);

// Ordinary scheduling for `thread`, keeping the reset-on-fork flag that RealtimeKit sets: an
// ordinary process may not clear it. Only system calls, so that a signal handler may call it.
void makeOrdinary(pid_t thread, int policy, const sched_param& parameters) {
    const int current = sched_getscheduler(thread);
    const int keep = current >= 0 ? (current & SCHED_RESET_ON_FORK) : 0;
    sched_setscheduler(thread, policy | keep, &parameters);
}

extern "C" void dropOnTimeLimit(int) {
    const int savedErrno = errno;
    const pid_t thread = raisedThread.load();
    if (thread != 0) {
        makeOrdinary(thread, SCHED_OTHER, sched_param{});
        droppedByTimeLimit.store(true);
    }
    errno = savedErrno;
}

// The thread's scheduling is read and set by the kernel's calls for the calling thread rather
// than pthread's, which keep a copy of their own that misses what RealtimeKit sets from outside.
bool raiseTo(int priority) {
    sched_param parameters{};
    parameters.sched_priority = priority;
    return sched_setscheduler(0, SCHED_FIFO, &parameters) == 0;
}

// The process raises the thread itself where its limit or rights allow.
bool raiseByOwnLimit() {
    if (raiseTo(kPriority)) {
        return true;
    }
    // An ordinary user may still have a real-time limit below our choice.
    rlimit limit{};
    return getrlimit(RLIMIT_RTPRIO, &limit) == 0 && limit.rlim_cur > 0 &&
           raiseTo(static_cast<int>(std::min<rlim_t>(limit.rlim_cur, kPriority)));
}

RealtimeScheduling currentScheduling(RealtimeSource source) {
    sched_param parameters{};
    sched_getparam(0, &parameters);
    return {.source = source,
            .policy = sched_getscheduler(0) & ~SCHED_RESET_ON_FORK,
            .priority = parameters.sched_priority};
}

}  // namespace

void RealtimeRun::begin() {
    if (raised_) {
        return;
    }
    oldPolicy_ = sched_getscheduler(0) & ~SCHED_RESET_ON_FORK;
    sched_getparam(0, &oldParameters_);
    // The handler is in place before the thread is raised, so that no warning finds the
    // kernel's default action, which ends the process.
    droppedByTimeLimit.store(false);
    raisedThread.store(gettid());
    struct sigaction action {};
    action.sa_handler = dropOnTimeLimit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGXCPU, &action, &oldTimeLimitAction_);

    if (raiseByOwnLimit()) {
        scheduling_ = currentScheduling(RealtimeSource::OwnLimit);
        raised_ = true;
        // The kernel counts a thread's real-time time from its last wake-up at real-time
        // priority. A count left over from a run that reached the limit would warn again at the
        // next tick; a wait of a millisecond starts it afresh. RealtimeKit's answer wakes the
        // thread in the same way.
        timespec pause{.tv_sec = 0, .tv_nsec = 1'000'000};
        nanosleep(&pause, nullptr);
    } else {
        const RealtimeKitAnswer answer = askRealtimeKit(gettid(), kPriority, kRealtimeKitTimeout);
        raised_ = answer.outcome == RealtimeKitAnswer::Outcome::Granted;
        scheduling_ = raised_ ? currentScheduling(RealtimeSource::RealtimeKit)
                              : RealtimeScheduling{.refusal = answer.refusal};
    }
    if (!raised_) {
        raisedThread.store(0);
        sigaction(SIGXCPU, &oldTimeLimitAction_, nullptr);
        return;
    }
    if (kMayLockMemory) {
        // Locked as pages come in, not all at once: locking every page of every library the
        // process maps would make it resident in whole, far beyond what a run touches. Pages
        // mapped later are locked too only where no limit could make their mapping fail.
        rlimit limit{};
        const bool unlimited =
            getrlimit(RLIMIT_MEMLOCK, &limit) == 0 && limit.rlim_cur == RLIM_INFINITY;
        const int lockFuture = unlimited ? MCL_FUTURE : 0;
        locked_ = mlockall(MCL_CURRENT | lockFuture | MCL_ONFAULT) == 0;
    }
}

void RealtimeRun::end() {
    if (locked_) {
        munlockall();
        locked_ = false;
    }
    if (raised_) {
        raisedThread.store(0);
        makeOrdinary(gettid(), oldPolicy_, oldParameters_);
        sigaction(SIGXCPU, &oldTimeLimitAction_, nullptr);
        scheduling_.droppedByTimeLimit = droppedByTimeLimit.load();
        raised_ = false;
    }
}

}  // namespace bounce
