/*
 * Turns idle-time polls into ticks by measuring the clock against the previous tick, and books the
 * time in which a pause held them back. Changes to the flags end in notePauses, which compares the
 * reason now in force with the recorded one. While a reason holds, poll returns before touching
 * previousTick_.
 */
#include "display/frame_timer.h"

#include <utility>

namespace bounce {

namespace {

void add(RunPauses& pauses, PauseReason reason, std::uint32_t milliseconds) {
    (reason == PauseReason::AnotherProgramActive ? pauses.anotherProgramActive
                                                 : pauses.dialogOpen) += milliseconds;
}

}  // namespace

FrameTimer::FrameTimer(const MillisecondClock& clock, Handler onTimer)
    : clock_(clock), onTimer_(std::move(onTimer)) {}

void FrameTimer::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    // Cleared before notePauses, so a run enabled behind a dialog opens its pause in the new
    // totals.
    if (enabled_) {
        previousTick_ = clock_.now();
        pauses_ = {};
    }
    notePauses();
}

void FrameTimer::setActiveOnly(bool activeOnly) {
    activeOnly_ = activeOnly;
    notePauses();
}

void FrameTimer::setApplicationActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    // Otherwise 5000 ms away at an interval of 10 would reach the handler as a lag of 500.
    if (active_) {
        previousTick_ = clock_.now();
    }
    notePauses();
}

void FrameTimer::setDialogOpen(bool open) {
    dialogOpen_ = open;
    notePauses();
}

std::optional<PauseReason> FrameTimer::pauseReason() const {
    if (activeOnly_ && !active_) {
        return PauseReason::AnotherProgramActive;
    }
    if (dialogOpen_) {
        return PauseReason::DialogOpen;
    }
    return std::nullopt;
}

void FrameTimer::notePauses() {
    // A disabled timer has no reason, so switching it off closes and books a pause still open.
    const std::optional<PauseReason> now = enabled_ ? pauseReason() : std::nullopt;
    if (now == pausedFor_) {
        return;
    }
    const std::uint32_t at = clock_.now();
    if (pausedFor_) {
        // Unsigned difference: correct across the clock's wrap-around.
        add(pauses_, *pausedFor_, at - pausedSince_);
    }
    // One reason replacing another, or the timer being switched off, is no resumption.
    const bool resumed = pausedFor_ && !now && enabled_;
    pausedFor_ = now;
    pausedSince_ = at;
    if (resumed && onResume_) {
        onResume_();
    }
}

RunPauses FrameTimer::pauses() const {
    RunPauses pauses = pauses_;
    if (pausedFor_) {
        add(pauses, *pausedFor_, clock_.now() - pausedSince_);
    }
    return pauses;
}

bool FrameTimer::poll() {
    if (!wantsPolling()) {
        return false;
    }
    const std::uint32_t now = clock_.now();
    // Unsigned difference: correct across the clock's wrap-around.
    const std::uint32_t elapsed = now - previousTick_;
    // An interval of zero or less makes every poll due.
    const std::uint32_t interval = interval_ > 0 ? static_cast<std::uint32_t>(interval_) : 0u;
    if (elapsed < interval) {
        return false;
    }
    const std::uint32_t divisor = interval > 0 ? interval : 1u;
    // At interval 10, 35 ms give a lag of 3; the remaining 5 ms are dropped, since the next tick
    // counts from now.
    const std::uint32_t lag = elapsed / divisor;
    previousTick_ = now;
    if (onTimer_) {
        onTimer_(lag > 0 ? static_cast<int>(lag > 0x7FFFFFFFu ? 0x7FFFFFFFu : lag) : 1);
    }
    return true;
}

}  // namespace bounce
