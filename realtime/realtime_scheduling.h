#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <string>

namespace bounce {

// Who gave a run its real-time scheduling.
enum class RealtimeSource {
    // Nobody: the run went on at ordinary priority.
    None,
    // The process itself, by its real-time priority limit or its right to raise priorities.
    OwnLimit,
    // The RealtimeKit daemon of the desktop, asked over the system bus.
    RealtimeKit,
};

// What real-time scheduling a run's presenting thread had, for the reports.
struct RealtimeScheduling {
    RealtimeSource source = RealtimeSource::None;
    // The scheduling policy (SCHED_FIFO, SCHED_RR) and priority the thread got.
    int policy = 0;
    int priority = 0;
    // RealtimeKit's own words where it answered with a refusal; empty where no daemon answered
    // or it was not asked.
    std::string refusal{};
    // Whether the kernel's limit on real-time time without a blocking call was reached during
    // the run (SIGXCPU), so that the thread went on at ordinary priority from then on.
    bool droppedByTimeLimit = false;

    // One line in English, e.g. "SCHED_RR priority 10 (RealtimeKit)" or
    // "none (no real-time limit and no RealtimeKit)".
    std::string describe() const;
};

// The name reports give the source: "none", "own limit" or "RealtimeKit".
const char* sourceName(RealtimeSource source);
// "SCHED_FIFO", "SCHED_RR", "SCHED_OTHER", or the number of a policy without a name.
std::string policyName(int policy);

// The priority to ask RealtimeKit for: the one wanted, but never above the daemon's
// MaxRealtimePriority. 0 where the daemon grants none at all.
int realtimeKitPriority(int wanted, std::int64_t maxRealtimePriority);

// The process's limit on real-time time without a blocking call (RLIMIT_RTTIME) that
// RealtimeKit accepts, from the current limit and the daemon's RTTimeUSecMax: the hard limit at
// most that, and never above the current one, which an ordinary process cannot raise again. The
// soft limit lies at half the hard one, so that the kernel's warning (SIGXCPU) comes before it
// kills the process at the hard limit.
rlimit realtimeKitTimeLimit(rlimit current, std::int64_t rtTimeUSecMax);

}  // namespace bounce
