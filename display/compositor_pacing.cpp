/*
 * Turns a compositor's feedback into logged presents and works out which refresh the next present
 * aims at. Feedback passes through the reckoning, which numbers the refresh reached, and that
 * number goes into the timeline's log. nextTarget then counts on from the latest refresh and
 * period. A dropped present is logged too, but leaves the reckoning as it was.
 */
#include "display/compositor_pacing.h"

namespace bounce {

namespace {

PresentMode modeOf(PresentFlag flags) {
    return hasFlag(flags, PresentFlag::ZeroCopy) ? PresentMode::Flip : PresentMode::Copy;
}

}  // namespace

// The software clock of the timeline is never used here: the compositor paces every present.
CompositorPacing::CompositorPacing() : timeline_(refreshPeriod(0.0)) {}

// The reckoning and the period carry over from earlier runs, so a run that follows feedback has a
// refresh to count from at its first present.
void CompositorPacing::startRun() {
    timeline_.startRun();
    spacing_.startRun();
}

void CompositorPacing::resumeRun() {
    timeline_.resumeRun();
    spacing_.interrupt();
}

std::optional<std::uint64_t> CompositorPacing::nextTarget(std::uint64_t nowNs) const {
    if (!reckoning_.last()) {
        return std::nullopt;
    }
    // With refresh 100 reached 25 ms ago and a 10 ms period, the first refresh still to come is
    // 100 + 2 + 1 = 103.
    return timeline_.nextTarget(nextRefreshAt(nowNs, reckoning_.last(), refreshNs_));
}

void CompositorPacing::presented(Field side, std::optional<std::uint64_t> target,
                                 const PresentedFeedback& feedback) {
    const ReachedRefresh reached = reckoning_.reached(feedback);
    spacing_.presented(feedback.timeNs);
    refreshNs_ = feedback.refreshNs;
    // The log takes microseconds, the feedback nanoseconds, hence the division.
    timeline_.record({.field = side,
                      .targetMsc = target.value_or(reached.counter),
                      .completedMsc = reached.counter,
                      .ust = feedback.timeNs / 1000,
                      .mode = modeOf(feedback.flags),
                      .flags = feedback.flags});
}

void CompositorPacing::discarded(Field side, std::optional<std::uint64_t> target) {
    // The present stands at the latest refresh known, so that the rate over the run keeps to
    // the refreshes presents did reach.
    const ReachedRefresh latest = reckoning_.last().value_or(ReachedRefresh{});
    timeline_.record({.field = side,
                      .targetMsc = target.value_or(latest.counter),
                      .completedMsc = latest.counter,
                      .ust = latest.timeNs / 1000,
                      .mode = PresentMode::Skip,
                      .flags = PresentFlag::None});
    timeline_.loseTrack();
    spacing_.interrupt();
}

// The spacing covers the current run, but the count and the disagreement cover all runs: once the
// reckoning has left the counter, it never returns to it.
FeedbackCheck checkFeedback(const CompositorPacing& pacing) {
    const std::optional<std::uint64_t> spacing = pacing.spacing().typicalNs();
    return {.count = pacing.reckoning().count(),
            .disagreement = pacing.reckoning().disagreement(),
            .spacingNs = spacing,
            .spacingAgrees = spacingAgrees(spacing, pacing.refreshNs())};
}

}  // namespace bounce
