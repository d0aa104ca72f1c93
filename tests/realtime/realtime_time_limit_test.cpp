// A thread at real-time priority that runs past the process's real-time time limit without
// blocking gets the kernel's warning, SIGXCPU: the run puts it back to ordinary scheduling
// instead of ending the process, and says so.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>

#include "realtime/realtime_run.h"

namespace bounce {
namespace {

// Sets the process's real-time time limit for the length of a test, and restores it.
class TimeLimit {
  public:
    explicit TimeLimit(rlimit limit) {
        getrlimit(RLIMIT_RTTIME, &old_);
        set_ = setrlimit(RLIMIT_RTTIME, &limit) == 0;
    }
    ~TimeLimit() { setrlimit(RLIMIT_RTTIME, &old_); }
    TimeLimit(const TimeLimit&) = delete;
    TimeLimit& operator=(const TimeLimit&) = delete;

    bool set() const { return set_; }

  private:
    rlimit old_{};
    bool set_ = false;
};

// The warning at 20 ms without blocking, the kill far beyond what the tests wait.
constexpr rlimit kLimit{.rlim_cur = 20'000, .rlim_max = 30'000'000};

// Busy without blocking, as a thread that never waits for its blank would be, until the
// thread is back at ordinary scheduling or `seconds` have passed.
void busyUntilOrdinary(int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (sched_getscheduler(0) != SCHED_OTHER && std::chrono::steady_clock::now() < deadline) {
    }
}

TEST(RealtimeTimeLimit, TheWarningPutsTheThreadBackToOrdinaryScheduling) {
    TimeLimit limit(kLimit);
    ASSERT_TRUE(limit.set());
    RealtimeRun run;
    run.begin();
    if (!run.raised()) {
        GTEST_SKIP() << "this process may not raise itself to real-time scheduling";
    }
    ASSERT_EQ(sched_getscheduler(0), SCHED_FIFO);

    busyUntilOrdinary(10);
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER);
    run.end();

    const RealtimeScheduling& scheduling = run.scheduling();
    EXPECT_TRUE(scheduling.droppedByTimeLimit);
    EXPECT_EQ(scheduling.describe(),
              "SCHED_FIFO priority 10 (own real-time limit), dropped to SCHED_OTHER at the "
              "real-time time limit (SIGXCPU)");
}

// A run after one that reached the limit starts with a fresh count: short stretches of work
// between waits, as a run's presents are, keep their priority to the end.
TEST(RealtimeTimeLimit, ARunThatBlocksKeepsItsPriorityAfterOneThatReachedTheLimit) {
    TimeLimit limit(kLimit);
    ASSERT_TRUE(limit.set());
    RealtimeRun dropped;
    dropped.begin();
    if (!dropped.raised()) {
        GTEST_SKIP() << "this process may not raise itself to real-time scheduling";
    }
    busyUntilOrdinary(10);
    dropped.end();
    ASSERT_TRUE(dropped.scheduling().droppedByTimeLimit);
    // The warning moved the soft limit on by a second; the same limit again.
    TimeLimit again(kLimit);
    ASSERT_TRUE(again.set());

    RealtimeRun run;
    run.begin();
    ASSERT_TRUE(run.raised());
    for (int wait = 0; wait < 20; ++wait) {
        const auto busyUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(5);
        while (std::chrono::steady_clock::now() < busyUntil) {
        }
        timespec pause{.tv_sec = 0, .tv_nsec = 2'000'000};
        nanosleep(&pause, nullptr);
    }
    EXPECT_EQ(sched_getscheduler(0), SCHED_FIFO);
    run.end();
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER);
    EXPECT_FALSE(run.scheduling().droppedByTimeLimit);
    EXPECT_EQ(run.scheduling().describe(), "SCHED_FIFO priority 10 (own real-time limit)");
}

}  // namespace
}  // namespace bounce
