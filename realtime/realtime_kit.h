#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

namespace bounce {

// What RealtimeKit answered when asked to raise a thread.
struct RealtimeKitAnswer {
    enum class Outcome {
        // No daemon answered: no system bus, no RealtimeKit on it, or no answer in time.
        NoDaemon,
        // The daemon answered no; `refusal` says why in its own words.
        Refused,
        // The thread now runs at SCHED_RR with `priority`.
        Granted,
    };
    Outcome outcome = Outcome::NoDaemon;
    int priority = 0;
    std::string refusal{};
};

// Asks RealtimeKit (org.freedesktop.RealtimeKit1 on the system bus) to give `thread` of this
// process real-time scheduling at `wantedPriority`, or at the daemon's highest where that is
// lower. The daemon raises only threads of processes that limit their real-time time
// (RLIMIT_RTTIME) to what it allows, so the process's limit is lowered to that first; the limit
// stays, as an ordinary process cannot raise it again, and matters only to real-time threads.
// Returns within `timeout` whatever the bus does, so that a desktop without the daemon waits
// no longer than that.
RealtimeKitAnswer askRealtimeKit(pid_t thread, int wantedPriority,
                                 std::chrono::milliseconds timeout);

}  // namespace bounce
