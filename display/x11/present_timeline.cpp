/*
 * Logs server and software presents together, but only server completions move the blank that
 * nextTarget counts from.
 */
#include "display/x11/present_timeline.h"

#include <algorithm>

namespace bounce {

PresentTimeline::PresentTimeline(BlankClock::duration softwarePeriod)
    : softwareClock_(softwarePeriod) {}

void PresentTimeline::startRun() {
    log_.startRun();
}

void PresentTimeline::restartSoftwareClock(BlankClock::duration period) {
    softwareClock_ = SoftwareVerticalBlank(period);
}

std::uint64_t PresentTimeline::nextTarget(std::uint64_t currentMsc) const {
    // With the last completion on blank 105, currentMsc 103 gives 106, and currentMsc 110 gives
    // 111.
    return std::max(lastCompletedMsc_, currentMsc) + 1;
}

void PresentTimeline::recordServerPresent(const PresentRecord& present) {
    lastCompletedMsc_ = present.completedMsc;
    log_.record(present);
}

void PresentTimeline::recordSoftwarePresent(const PresentRecord& present) {
    log_.record(present);
}

}  // namespace bounce
