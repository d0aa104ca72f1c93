#include "display/x11/realtime.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <algorithm>

namespace bounce {

namespace {

// Above ordinary real-time helpers of the desktop, below the kernel's own threads.
constexpr int kPriority = 10;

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

bool raiseTo(int priority) {
    sched_param parameters{};
    parameters.sched_priority = priority;
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &parameters) == 0;
}

}  // namespace

void RealtimeRun::begin() {
    if (raised_) {
        return;
    }
    pthread_getschedparam(pthread_self(), &oldPolicy_, &oldParameters_);
    raised_ = raiseTo(kPriority);
    if (!raised_) {
        // An ordinary user may still have a real-time limit below our choice.
        rlimit limit{};
        if (getrlimit(RLIMIT_RTPRIO, &limit) == 0 && limit.rlim_cur > 0) {
            raised_ = raiseTo(static_cast<int>(std::min<rlim_t>(limit.rlim_cur, kPriority)));
        }
    }
    if (raised_ && kMayLockMemory) {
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
        pthread_setschedparam(pthread_self(), oldPolicy_, &oldParameters_);
        raised_ = false;
    }
}

}  // namespace bounce
