#include "display/compositor_refresh.h"

#include <algorithm>

namespace bounce {

namespace {

// `elapsedNs` in whole periods, to the nearest one: a refresh's time jitters a little around
// its place on the grid.
std::uint64_t wholePeriods(std::uint64_t elapsedNs, std::uint32_t refreshNs) {
    return (elapsedNs + refreshNs / 2) / refreshNs;
}

// The refreshes of the grid from the anchor to a present `elapsedNs` after it: the last one at
// or before its time, as a display's refresh comes before the light it starts, or one that
// comes up to a quarter of a period after it, as a time taken a little early jitters.
std::uint64_t refreshesSince(std::uint64_t elapsedNs, std::uint32_t refreshNs) {
    return (elapsedNs + refreshNs / 4) / refreshNs;
}

std::uint64_t distance(std::uint64_t a, std::uint64_t b) {
    return a > b ? a - b : b - a;
}

}  // namespace

bool counterAgrees(std::uint64_t counterStep, std::uint64_t apartNs, std::uint32_t refreshNs) {
    if (refreshNs == 0) {
        return true;
    }
    const std::uint64_t counted = counterStep * refreshNs;
    return distance(counted, apartNs) * 4 <= std::uint64_t{refreshNs} * 3;
}

ReachedRefresh RefreshReckoning::byTimes(const PresentedFeedback& feedback) {
    if (!last_) {
        const std::uint64_t counter =
            feedback.refreshNs > 0 ? wholePeriods(feedback.timeNs, feedback.refreshNs) : 1;
        return {.counter = counter, .timeNs = feedback.timeNs, .seq = feedback.seq};
    }
    if (feedback.refreshNs == 0) {
        return {.counter = last_->counter + 1, .timeNs = feedback.timeNs, .seq = feedback.seq};
    }
    if (!anchor_ || anchorPeriodNs_ != feedback.refreshNs || feedback.timeNs < anchor_->timeNs) {
        anchor_ = last_;
        anchorPeriodNs_ = feedback.refreshNs;
    }
    std::uint64_t counter =
        anchor_->counter + refreshesSince(feedback.timeNs - anchor_->timeNs, feedback.refreshNs);
    // Presents whose times differ at all reached different refreshes, however short the
    // period the compositor names: a compositor that repaints faster than it says (weston's X11
    // backend) still shows each on a refresh of its own.
    if (feedback.timeNs > last_->timeNs) {
        counter = std::max(counter, last_->counter + 1);
    } else {
        counter = last_->counter;
    }
    return {.counter = counter, .timeNs = feedback.timeNs, .seq = feedback.seq};
}

ReachedRefresh RefreshReckoning::reached(const PresentedFeedback& feedback) {
    if (feedback.seq == 0) {
        count_ = count_ == RefreshCount::Counter ? RefreshCount::TimesNoCounter : count_;
    } else if (count_ == RefreshCount::Counter && last_ && last_->seq != 0) {
        const std::uint64_t step = feedback.seq > last_->seq ? feedback.seq - last_->seq : 0;
        const std::uint64_t apart =
            feedback.timeNs > last_->timeNs ? feedback.timeNs - last_->timeNs : 0;
        if (feedback.seq < last_->seq || !counterAgrees(step, apart, feedback.refreshNs)) {
            count_ = RefreshCount::TimesCounterDisagreed;
            disagreement_ = CounterDisagreement{
                .counterStep = step, .apartNs = apart, .refreshNs = feedback.refreshNs};
        }
    }
    if (count_ == RefreshCount::Counter) {
        last_ =
            ReachedRefresh{.counter = feedback.seq, .timeNs = feedback.timeNs, .seq = feedback.seq};
    } else {
        last_ = byTimes(feedback);
    }
    return *last_;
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
