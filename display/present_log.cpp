#include "display/present_log.h"

#include <algorithm>
#include <cassert>

namespace bounce {

namespace {

std::size_t bucket(std::uint64_t blanks) {
    return static_cast<std::size_t>(std::min<std::uint64_t>(blanks, RunTiming::kBuckets - 1));
}

}  // namespace

double RunTiming::refreshHz() const {
    if (lastMsc <= firstMsc || lastUst <= firstUst) {
        return 0.0;
    }
    return static_cast<double>(lastMsc - firstMsc) * 1e6 / static_cast<double>(lastUst - firstUst);
}

void PresentLog::record(const PresentRecord& present) {
    ring_[count_ % kCapacity] = present;
    ++count_;

    if (run_.presents == 0 || rateRestarts_) {
        run_.firstMsc = present.completedMsc;
        run_.firstUst = present.ust;
        run_.blanks = {};
        // Blanks on two clocks have no distance: the frame step across the change of clocks
        // is not counted.
        hasPrevious_ = hasPrevious_ && !rateRestarts_;
        hasStep_ = hasStep_ && !rateRestarts_;
        rateRestarts_ = false;
    }
    run_.lastMsc = present.completedMsc;
    run_.lastUst = present.ust;
    run_.blanks.add({.blank = present.completedMsc, .us = present.ust});
    ++run_.presents;
    if (present.missed()) {
        ++run_.late;
    }
    if (present.mode != PresentMode::Skip && present.completedMsc > present.targetMsc) {
        run_.missedBlanks += present.completedMsc - present.targetMsc;
    }
    ++run_.modes[static_cast<std::size_t>(present.mode)];
    if (present.mode != PresentMode::Skip) {
        run_.flags.count(present.flags);
    }
    // A frame step is the right field's present followed by the left one's
    // (PresentTimeline::nextTarget); the presents of a stop or of the calibration come the
    // other way round and are no step.
    if (hasPrevious_ && previous_.field == Field::Right && present.field == Field::Left) {
        ++run_.steps;
        ++run_.rightBeforeLeftBlanks[bucket(present.completedMsc - previous_.completedMsc)];
        if (hasStep_) {
            ++run_.stepBlanks[bucket(previous_.completedMsc - lastStepMsc_)];
        }
        hasStep_ = true;
        lastStepMsc_ = previous_.completedMsc;
    }
    hasPrevious_ = true;
    previous_ = present;
}

void PresentLog::startRun() {
    run_ = RunTiming();
    hasPrevious_ = false;
    hasStep_ = false;
}

const PresentRecord& PresentLog::newest(std::size_t n) const {
    // Asking for more than the ring holds is a mistake of the caller.
    assert(n < size());
    return ring_[(count_ - 1 - n) % kCapacity];
}

}  // namespace bounce
