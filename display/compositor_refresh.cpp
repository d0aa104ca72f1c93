#include "display/compositor_refresh.h"

namespace bounce {

namespace {

// `elapsedNs` in whole periods, to the nearest one: a refresh's time jitters a little around
// its place on the grid.
std::uint64_t wholePeriods(std::uint64_t elapsedNs, std::uint32_t refreshNs) {
    return (elapsedNs + refreshNs / 2) / refreshNs;
}

}  // namespace

ReachedRefresh refreshReached(const PresentedFeedback& feedback,
                              const std::optional<ReachedRefresh>& previous) {
    if (feedback.seq != 0) {
        return {.counter = feedback.seq, .timeNs = feedback.timeNs};
    }
    if (!previous) {
        const std::uint64_t counter =
            feedback.refreshNs > 0 ? wholePeriods(feedback.timeNs, feedback.refreshNs) : 1;
        return {.counter = counter, .timeNs = feedback.timeNs};
    }
    if (feedback.refreshNs == 0) {
        return {.counter = previous->counter + 1, .timeNs = feedback.timeNs};
    }
    const std::uint64_t elapsed =
        feedback.timeNs > previous->timeNs ? feedback.timeNs - previous->timeNs : 0;
    return {.counter = previous->counter + wholePeriods(elapsed, feedback.refreshNs),
            .timeNs = feedback.timeNs};
}

std::optional<std::uint64_t> nextRefreshAt(std::uint64_t nowNs,
                                           const std::optional<ReachedRefresh>& last,
                                           std::uint32_t refreshNs) {
    if (!last || refreshNs == 0) {
        return std::nullopt;
    }
    if (nowNs < last->timeNs) {
        return last->counter + 1;
    }
    return last->counter + (nowNs - last->timeNs) / refreshNs + 1;
}

}  // namespace bounce
