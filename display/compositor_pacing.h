#pragma once

#include <cstdint>
#include <optional>

#include "display/compositor_refresh.h"
#include "display/display_clock.h"
#include "display/present_log.h"
#include "display/present_spacing.h"
#include "display/present_timeline.h"

namespace bounce {

// The pacing rule of the projection window (PresentTimeline::nextTarget) on a compositor that
// tells, after the fact, which refresh each present reached: a compositor takes no target, so
// a present aims at a refresh only in the log, and the feedback says whether it made it.
class CompositorPacing {
  public:
    CompositorPacing();

    // A run starts: its presents are counted afresh.
    void startRun();
    // The run goes on after its frame timer paused.
    void resumeRun();
    // The run has ended.
    void endRun() { timeline_.endRun(); }

    // The refresh a present made when the compositor's clock reads `nowNs` aims at: within a
    // run the one right after the previous present's, otherwise the first still to come.
    // Nothing before the compositor has told any refresh with its period.
    std::optional<std::uint64_t> nextTarget(std::uint64_t nowNs) const;

    // The present of `side` aimed at `target` reached the screen as `feedback` says; a present
    // that aimed at nothing counts as on target.
    void presented(Field side, std::optional<std::uint64_t> target,
                   const PresentedFeedback& feedback);
    // The compositor dropped the present of `side` aimed at `target`, which counts as late.
    // The next present aims afresh, since this one reached no refresh.
    void discarded(Field side, std::optional<std::uint64_t> target);

    // The refresh period the latest feedback gave, in nanoseconds; 0 where none did.
    std::uint32_t refreshNs() const { return refreshNs_; }
    const PresentLog& log() const { return timeline_.log(); }
    // Where the refreshes reached are counted from, and why.
    const RefreshReckoning& reckoning() const { return reckoning_; }
    // How the current run's presents lay apart.
    const PresentSpacing& spacing() const { return spacing_; }

  private:
    PresentTimeline timeline_;
    RefreshReckoning reckoning_;
    PresentSpacing spacing_;
    std::uint32_t refreshNs_ = 0;
};

// How the compositor's counter, its period and the presents' times of the current run agreed.
FeedbackCheck checkFeedback(const CompositorPacing& pacing);

}  // namespace bounce
