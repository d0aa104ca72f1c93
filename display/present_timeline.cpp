/*
 * Keeps track of whether the last completed blank can serve as the base of the next target: record
 * sets this within a run, while starting, resuming or ending a run and restarting the software
 * clock clear it.
 */
#include "display/present_timeline.h"

#include <algorithm>

namespace bounce {

PresentTimeline::PresentTimeline(BlankClock::duration softwarePeriod)
    : softwareClock_(softwarePeriod) {}

void PresentTimeline::startRun() {
    log_.startRun();
    inRun_ = true;
    followsPrevious_ = false;
}

void PresentTimeline::resumeRun() {
    followsPrevious_ = false;
}

void PresentTimeline::endRun() {
    inRun_ = false;
    followsPrevious_ = false;
}

void PresentTimeline::restartSoftwareClock(BlankClock::duration period) {
    softwareClock_ = SoftwareVerticalBlank(period);
    // The new clock counts its blanks from its start: the server's blanks say nothing on it.
    lastCompletedMsc_ = 0;
    followsPrevious_ = false;
    log_.restartRate();
}

std::uint64_t PresentTimeline::nextTarget(std::optional<std::uint64_t> nextBlank) const {
    if (followsPrevious_) {
        return lastCompletedMsc_ + 1;
    }
    // After a present on blank 100, a next blank of 105 gives 105; one of 99, or none, gives 101.
    return std::max(lastCompletedMsc_ + 1, nextBlank.value_or(0));
}

void PresentTimeline::record(const PresentRecord& present) {
    lastCompletedMsc_ = present.completedMsc;
    followsPrevious_ = inRun_;
    log_.record(present);
}

}  // namespace bounce
