/*
 * Turns scheduling results into report text and works out, without system calls, the priority and
 * time limit that a request to RealtimeKit uses.
 */
#include "realtime/realtime_scheduling.h"

#include <sched.h>

#include <algorithm>
#include <charconv>

namespace bounce {

namespace {

std::string number(int value) {
    // The longest int, "-2147483648", has 11 characters, so the conversion always fits.
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace

const char* sourceName(RealtimeSource source) {
    switch (source) {
        case RealtimeSource::OwnLimit:
            return "own limit";
        case RealtimeSource::RealtimeKit:
            return "RealtimeKit";
        case RealtimeSource::None:
            break;
    }
    return "none";
}

std::string policyName(int policy) {
    switch (policy & ~SCHED_RESET_ON_FORK) {
        case SCHED_FIFO:
            return "SCHED_FIFO";
        case SCHED_RR:
            return "SCHED_RR";
        case SCHED_OTHER:
            return "SCHED_OTHER";
        default:
            return "policy " + number(policy);
    }
}

std::string RealtimeScheduling::describe() const {
    if (source == RealtimeSource::None) {
        if (!refusal.empty()) {
            return "none (no real-time limit, and RealtimeKit refused: " + refusal + ")";
        }
        return "none (no real-time limit and no RealtimeKit)";
    }
    std::string text =
        policyName(policy) + " priority " + number(priority) + " (" +
        (source == RealtimeSource::OwnLimit ? "own real-time limit" : "RealtimeKit") + ")";
    if (droppedByTimeLimit) {
        text += ", dropped to SCHED_OTHER at the real-time time limit (SIGXCPU)";
    }
    return text;
}

int realtimeKitPriority(int wanted, std::int64_t maxRealtimePriority) {
    if (maxRealtimePriority < 1) {
        return 0;
    }
    // Compared in 64 bits, so a huge maximum is not cut before the comparison; the result never
    // exceeds `wanted` and fits an int.
    return static_cast<int>(std::min<std::int64_t>(wanted, maxRealtimePriority));
}

rlimit realtimeKitTimeLimit(rlimit current, std::int64_t rtTimeUSecMax) {
    // A negative maximum counts as 0, as the cast would otherwise make it a huge limit.
    // RLIM_INFINITY is the largest rlim_t, so an unlimited process simply takes the daemon's
    // value: 200000 gives hard 200000 and soft 100000, while a current soft limit of 50000 stays.
    const rlim_t allowed = static_cast<rlim_t>(std::max<std::int64_t>(rtTimeUSecMax, 0));
    const rlim_t hard = std::min(current.rlim_max, allowed);
    const rlim_t soft = std::min(current.rlim_cur, hard / 2);
    return {.rlim_cur = soft, .rlim_max = hard};
}

}  // namespace bounce
