// What a run asks of RealtimeKit (a priority within the daemon's highest, a real-time time limit
// within the daemon's), and how the reports describe the scheduling a run had.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>

#include <cstdint>
#include <string>

#include "realtime/realtime_scheduling.h"

namespace bounce {
namespace {

// The expected priority is the smaller of the wish and the daemon's highest, with 0 as the floor:
// a wish of 10 against 5 gives 5, and against -3 gives 0 and not -3.
struct PriorityCase {
    const char* name;
    int wanted;
    std::int64_t maxRealtimePriority;
    int expected;
};

class RealtimeKitPriority : public testing::TestWithParam<PriorityCase> {};

TEST_P(RealtimeKitPriority, StaysWithinTheDaemonsHighest) {
    const PriorityCase& c = GetParam();
    EXPECT_EQ(realtimeKitPriority(c.wanted, c.maxRealtimePriority), c.expected);
}

// The cases sit on both sides of the point where the two values meet: 10 against 20 keeps the
// wish, 10 against 10 is still granted in full, and 10 against 5 is cut. A highest of 1 still
// leaves a usable priority, while 0 leaves none.
INSTANTIATE_TEST_SUITE_P(Cases, RealtimeKitPriority,
                         testing::Values(PriorityCase{"belowTheHighest", 10, 20, 10},
                                         PriorityCase{"atTheHighest", 10, 10, 10},
                                         PriorityCase{"aboveTheHighest", 10, 5, 5},
                                         PriorityCase{"highestOne", 10, 1, 1},
                                         PriorityCase{"noneGranted", 10, 0, 0},
                                         PriorityCase{"negativeHighest", 10, -3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two current values are the process's own limit, which the result may lower but never raise.
// The hard limit is the smaller of the current hard one and the daemon's; the soft limit is the
// smaller of the current soft one and half of that new hard limit.
struct TimeLimitCase {
    const char* name;
    rlim_t currentSoft;
    rlim_t currentHard;
    // Signed, unlike rlim_t: a negative value converted straight to rlim_t would become a huge
    // limit, so it has to count as 0 before the conversion.
    std::int64_t rtTimeUSecMax;
    rlim_t expectedSoft;
    rlim_t expectedHard;
};

class RealtimeKitTimeLimit : public testing::TestWithParam<TimeLimitCase> {};

TEST_P(RealtimeKitTimeLimit, HardWithinTheDaemonsSoftAtHalf) {
    const TimeLimitCase& c = GetParam();
    const rlimit limit = realtimeKitTimeLimit(
        {.rlim_cur = c.currentSoft, .rlim_max = c.currentHard}, c.rtTimeUSecMax);
    EXPECT_EQ(limit.rlim_cur, c.expectedSoft);
    EXPECT_EQ(limit.rlim_max, c.expectedHard);
}

// In alreadyLower the hard limit stays at 80'000, below the daemon's 200'000, and its half,
// 40'000, also pulls the soft limit down from 50'000. In softAlreadyLow the soft limit of 10'000
// is under the half of 100'000 and is kept. asBefore shows that a limit already in this form comes
// back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealtimeKitTimeLimit,
    testing::Values(
        TimeLimitCase{"unlimited", RLIM_INFINITY, RLIM_INFINITY, 200'000, 100'000, 200'000},
        TimeLimitCase{"alreadyLower", 50'000, 80'000, 200'000, 40'000, 80'000},
        TimeLimitCase{"softAlreadyLow", 10'000, RLIM_INFINITY, 200'000, 10'000, 200'000},
        TimeLimitCase{"hardAboveTheDaemons", 300'000, 500'000, 200'000, 100'000, 200'000},
        TimeLimitCase{"asBefore", 100'000, 200'000, 200'000, 100'000, 200'000},
        TimeLimitCase{"daemonAllowsNone", RLIM_INFINITY, RLIM_INFINITY, 0, 0, 0},
        TimeLimitCase{"negativeFromTheDaemon", RLIM_INFINITY, RLIM_INFINITY, -1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The scheduling is given by its differing fields only; the rest keep the defaults of
// RealtimeScheduling, which describe a run without real-time scheduling.
struct DescriptionCase {
    const char* name;
    RealtimeScheduling scheduling;
    const char* expected;
};

class RealtimeDescription : public testing::TestWithParam<DescriptionCase> {};

TEST_P(RealtimeDescription, OneLineInEnglish) {
    EXPECT_EQ(GetParam().scheduling.describe(), GetParam().expected);
}

// The realtimeKit case carries SCHED_RESET_ON_FORK in its policy, so that bit has to be taken off
// before the policy is named; the line still reads SCHED_RR. A drop at the time limit is added
// after the scheduling that was granted and does not replace it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealtimeDescription,
    testing::Values(
        DescriptionCase{"noDaemon", {}, "none (no real-time limit and no RealtimeKit)"},
        DescriptionCase{"refused",
                        {.refusal = "Operation not permitted"},
                        "none (no real-time limit, and RealtimeKit refused: Operation not "
                        "permitted)"},
        DescriptionCase{"ownLimit",
                        {.source = RealtimeSource::OwnLimit, .policy = SCHED_FIFO, .priority = 10},
                        "SCHED_FIFO priority 10 (own real-time limit)"},
        DescriptionCase{"realtimeKit",
                        {.source = RealtimeSource::RealtimeKit,
                         .policy = SCHED_RR | SCHED_RESET_ON_FORK,
                         .priority = 20},
                        "SCHED_RR priority 20 (RealtimeKit)"},
        DescriptionCase{"droppedAtTheTimeLimit",
                        {.source = RealtimeSource::RealtimeKit,
                         .policy = SCHED_RR,
                         .priority = 10,
                         .droppedByTimeLimit = true},
                        "SCHED_RR priority 10 (RealtimeKit), dropped to SCHED_OTHER at the "
                        "real-time time limit (SIGXCPU)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bounce
